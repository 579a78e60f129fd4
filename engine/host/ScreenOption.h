#pragma once

#include "engine/scene/View.h"

#include <optional>

namespace engine {

/// Reads WIDTHxHEIGHT@INCHES, such as "1920x1080@5.5": the pixels of a landscape screen and its diagonal.
/// Empty for any other text, and for a screen that no device has.
std::optional<View> parseScreen(const std::string& text);

} // namespace engine
