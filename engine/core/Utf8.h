#pragma once

#include <string>
#include <vector>

namespace engine {

/// The characters of a UTF-8 text, each as a string of its own.
std::vector<std::string> splitUtf8(const std::string& text);
/// The code points of a UTF-8 text. Malformed bytes give meaningless code points, never an error.
std::u32string decodeUtf8(const std::string& text);

} // namespace engine
