#pragma once

#include "engine/scene/View.h"

#include <filesystem>
#include <optional>

namespace desktop {

struct Options {
    engine::View screen;
    std::filesystem::path dataFolder;
    bool opensWordCoaster = false;
};

/// Empty when it has only printed the help. Throws `std::runtime_error` for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

} // namespace desktop
