/*
 * Packs pictures of known sizes into one image, row by row, and later copies each picture's pixels
 * to its place. The layout comes first and fixes the size of the image; the copies can then follow
 * in any order, since the places do not overlap.
 */
#include "engine/render/SharedTexture.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int margin = 1;

} // namespace

PackedPictures PackedPictures::layOut(const std::map<std::string, glm::ivec2>& sizes) {
    std::vector<std::pair<std::string, glm::ivec2>> tallestFirst(sizes.begin(), sizes.end());
    // Equal heights keep the map's order by name, so the same sizes give the same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const auto& entry) { return entry.second.y; });
    PackedPictures packed;
    for (const auto& [file, size] : tallestFirst)
        packed.width = std::max(packed.width, size.x + 2 * margin);

    glm::ivec2 next{0, 0};
    int rowHeight = 0;
    for (const auto& [file, size] : tallestFirst) {
        const glm::ivec2 framed = size + 2 * margin;
        // Framed sizes of 32x22, 12x12 and 12x10 give a width of 32: the second starts a row at y
        // 22, the third follows at x 12, and the height is 34.
        if (next.x + framed.x > packed.width)
            next = {0, next.y + std::exchange(rowHeight, 0)};
        packed.places[file] = {next, size, {}, {}};
        next.x += framed.x;
        rowHeight = std::max(rowHeight, framed.y);
    }
    packed.height = next.y + rowHeight;
    const Vec2 imageSize(packed.width, packed.height);
    for (auto& [file, place] : packed.places) {
        place.origin = Vec2(place.corner + margin) / imageSize;
        place.scale = Vec2(place.size) / imageSize;
    }
    return packed;
}

void PackedPictures::copyInto(Image& image, const std::string& file, const Image& picture) const {
    const Place& place = places.at(file);
    if (picture.width != place.size.x || picture.height != place.size.y)
        return;
    // Clamping fills the frame with the nearest edge pixel: x 0 reads column 0, as x 1 does.
    for (int y = 0; y < place.size.y + 2 * margin; ++y)
        for (int x = 0; x < place.size.x + 2 * margin; ++x)
            image.pixels[(place.corner.y + y) * image.width + place.corner.x + x] =
                picture.at(std::clamp(x - margin, 0, picture.width - 1), std::clamp(y - margin, 0, picture.height - 1));
}

} // namespace engine
