#include "engine/render/SharedTexture.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

constexpr int margin = 1;

void copyFramed(const Image& picture, Image& into, glm::ivec2 corner) {
    for (int y = 0; y < picture.height + 2 * margin; ++y)
        for (int x = 0; x < picture.width + 2 * margin; ++x)
            into.pixels[(corner.y + y) * into.width + corner.x + x] =
                picture.at(std::clamp(x - margin, 0, picture.width - 1), std::clamp(y - margin, 0, picture.height - 1));
}

} // namespace

PackedPictures PackedPictures::pack(const std::map<std::string, Image>& pictures) {
    std::vector<const std::pair<const std::string, Image>*> tallestFirst;
    for (const auto& entry : pictures)
        if (entry.second.width > 0 && entry.second.height > 0)
            tallestFirst.push_back(&entry);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [](const auto* entry) { return entry->second.height; });
    int width = 0;
    for (const auto* entry : tallestFirst)
        width = std::max(width, entry->second.width + 2 * margin);

    std::map<std::string, glm::ivec2> corners;
    glm::ivec2 next{0, 0};
    int rowHeight = 0;
    for (const auto* entry : tallestFirst) {
        const glm::ivec2 size{entry->second.width + 2 * margin, entry->second.height + 2 * margin};
        if (next.x + size.x > width)
            next = {0, next.y + std::exchange(rowHeight, 0)};
        corners[entry->first] = next;
        next.x += size.x;
        rowHeight = std::max(rowHeight, size.y);
    }

    PackedPictures packed;
    packed.image = {width, next.y + rowHeight, {}};
    packed.image.pixels.resize(std::size_t(packed.image.width) * packed.image.height);
    const Vec2 size(packed.image.width, packed.image.height);
    for (const auto& [file, corner] : corners) {
        const Image& picture = pictures.at(file);
        copyFramed(picture, packed.image, corner);
        packed.places[file] = {Vec2(corner + margin) / size, Vec2(picture.width, picture.height) / size};
    }
    return packed;
}

} // namespace engine
