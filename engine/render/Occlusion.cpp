/*
 * Works out which part of a quad a later opaque picture hides. The opaque middle is found from the
 * pixels as fractions, placed on a quad as a rectangle in points, and cut out of a quad beneath.
 * Fractions of a picture run down from its top while points run upwards, hence the flips between
 * them.
 */
#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int smallestPicture = 256;
/// Pixels of the opaque part next to its edge are left to the picture, so that filtering never reads past the edge.
constexpr int filteringMargin = 3;

bool isOpaque(const Image& picture, int x, int y) { return picture.pixels[y * picture.width + x].a == 255; }

// Looks only at the border of the rectangle, which makes it a cheap test before the scan of
// everything inside.
bool isRingOpaque(const Image& picture, int inset) {
    const int right = picture.width - 1 - inset, bottom = picture.height - 1 - inset;
    for (int x = inset; x <= right; ++x)
        if (!isOpaque(picture, x, inset) || !isOpaque(picture, x, bottom))
            return false;
    for (int y = inset; y <= bottom; ++y)
        if (!isOpaque(picture, inset, y) || !isOpaque(picture, right, y))
            return false;
    return true;
}

bool isAllOpaque(const Image& picture, int inset) {
    for (int y = inset; y < picture.height - inset; ++y)
        for (int x = inset; x < picture.width - inset; ++x)
            if (!isOpaque(picture, x, y))
                return false;
    return true;
}

/// Whether the quad's edges run along the axes, its first corner at the bottom left.
bool isUpright(const Corners& c) {
    // The comparisons are exact, so a quad turned even slightly does not count. The strict ones
    // also refuse empty quads, which lets partOf divide by width and height.
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[1].x > c[0].x &&
           c[3].y > c[0].y;
}

bool showsWholePicture(const TextureArea& area) {
    const auto isEdge = [](float fraction) { return fraction == 0 || fraction == 1; };
    return isEdge(area.left) && isEdge(area.right) && isEdge(area.top) && isEdge(area.bottom) &&
           area.left != area.right && area.top != area.bottom;
}

/// The part of an upright quad between `low` and `high`, in points.
Canvas::Quad partOf(const Canvas::Quad& quad, Vec2 low, Vec2 high) {
    const auto& c = quad.corners;
    const Vec2 from{c[0].x, c[0].y}, to{c[1].x, c[3].y};
    // For a quad from 0 to 100, a part from 25 to 50 has shares 0.25 and 0.5. Mixing the area's
    // edges by these shares also holds for a mirrored area, where left is greater than right.
    const Vec2 s = (Vec2(low.x, high.x) - from.x) / (to.x - from.x); // along the bottom edge
    const Vec2 t = (Vec2(low.y, high.y) - from.y) / (to.y - from.y); // upwards
    const auto [left, top, right, bottom] = quad.area;
    Canvas::Quad part = quad;
    part.corners = {Vec2(low.x, low.y), Vec2(high.x, low.y), Vec2(high.x, high.y), Vec2(low.x, high.y)};
    part.area = {glm::mix(left, right, s[0]), glm::mix(bottom, top, t[1]), glm::mix(left, right, s[1]),
                 glm::mix(bottom, top, t[0])};
    return part;
}

} // namespace

std::optional<Rect> opaqueMiddleOf(const Image& picture) {
    if (picture.width < smallestPicture || picture.height < smallestPicture)
        return std::nullopt;
    // At most a quarter is given up on each side, so the middle keeps over half the width and
    // height before the margin comes off.
    const int mostInset = std::min(picture.width, picture.height) / 4;
    int inset = 0;
    while (inset < mostInset && !isRingOpaque(picture, inset))
        ++inset;
    // Only the first opaque ring is tried: a hole further inside means no middle at all, not a
    // smaller one.
    if (inset == mostInset || !isAllOpaque(picture, inset))
        return std::nullopt;
    // A picture 256 pixels square with a clear rim of 8 gets a margin of 11, so its middle starts
    // at 11/256 and spans 234/256.
    const float margin = inset + filteringMargin;
    const Vec2 size(picture.width, picture.height);
    const Vec2 middle = (size - 2 * margin) / size;
    return Rect{Vec2(margin) / size, {middle.x, middle.y}};
}

std::optional<Rect> coverOf(const Canvas::Quad& quad, const Rect& opaqueMiddle) {
    // Additive quads have a colour alpha of 0, so they never count as a cover either.
    if (!isUpright(quad.corners) || !showsWholePicture(quad.area) || quad.color.a < 1)
        return std::nullopt;
    const auto& c = quad.corners;
    const Vec2 from{c[0].x, c[0].y}, size{c[1].x - c[0].x, c[3].y - c[0].y};
    // The picture may be shown mirrored; its opaque middle is what is left after its margins on either side.
    const float fromLeft = quad.area.left == 0 ? opaqueMiddle.left() : 1 - opaqueMiddle.right();
    // The middle is measured from the picture's top, so what remains beyond its greater y is the
    // margin at the picture's bottom. Shown upside down, the two margins change places.
    const float fromBottom = quad.area.bottom == 1 ? 1 - opaqueMiddle.top() : opaqueMiddle.bottom();
    return Rect{from + size * Vec2(fromLeft, fromBottom),
                {size.x * opaqueMiddle.size.width, size.y * opaqueMiddle.size.height}};
}

std::optional<std::vector<Canvas::Quad>> partsOutside(const Canvas::Quad& quad, const Rect& cover) {
    if (!isUpright(quad.corners))
        return std::nullopt;
    const Vec2 low = quad.corners[0], high = quad.corners[2];
    const Vec2 coverLow = glm::max(low, cover.origin), coverHigh = glm::min(high, cover.origin + cover.size.at(1, 1));
    // No result means that the quad is to be drawn whole. An empty list, by contrast, means that
    // it is hidden entirely.
    if (coverLow.x >= coverHigh.x || coverLow.y >= coverHigh.y)
        return std::nullopt;
    std::vector<Canvas::Quad> parts;
    const auto add = [&](Vec2 from, Vec2 to) {
        if (from.x < to.x && from.y < to.y)
            parts.push_back(partOf(quad, from, to));
    };
    // Bands below and above take the full width, those at the sides only the cover's height, so
    // none overlap and a see-through quad is not painted twice. A quad of 100 by 100 under a cover
    // from (20, 30) to (100, 80) leaves 100 by 30 below, 100 by 20 above and 20 by 50 on the left;
    // the empty right band is dropped.
    add(low, {high.x, coverLow.y});
    add({low.x, coverHigh.y}, high);
    add({low.x, coverLow.y}, {coverLow.x, coverHigh.y});
    add({coverHigh.x, coverLow.y}, {high.x, coverHigh.y});
    return parts;
}

} // namespace engine
