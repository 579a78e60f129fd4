#include "engine/host/ScreenOption.h"

#include <cmath>
#include <sstream>

namespace engine {
namespace {

constexpr int fewestPixels = 120, mostPixels = 8192;
constexpr double fewestInches = 1, mostInches = 120;

} // namespace

std::optional<View> parseScreen(const std::string& text) {
    int width = 0, height = 0;
    char by = 0, at = 0;
    double inches = 0;
    std::istringstream reader(text);
    reader >> std::noskipws >> width >> by >> height >> at >> inches;
    const bool isWellFormed = !reader.fail() && reader.eof() && by == 'x' && at == '@';
    const bool isPossible = height >= fewestPixels && width >= height && width <= mostPixels &&
                            inches >= fewestInches && inches <= mostInches;
    if (!isWellFormed || !isPossible)
        return std::nullopt;
    // Rounded, not cut: cut, the whole dots per inch make the screen larger, and a 6.49 inch phone a tablet.
    return View{"", {float(width), float(height)}, static_cast<int>(std::lround(std::hypot(width, height) / inches))};
}

} // namespace engine
