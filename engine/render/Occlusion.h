#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

#include <optional>
#include <vector>

namespace engine {

/// A software renderer spends as much on a pixel that is painted over as on one that shows. So a big picture is not
/// drawn where a later one covers it with pixels that are wholly opaque, as a background under a card.

/// The middle part of a picture that is wholly opaque, in fractions of its size from its top left, with a margin that
/// filtering cannot see through. None for a small picture, or one without such a part.
std::optional<Rect> opaqueMiddleOf(const Image& picture);

/// Where a quad that shows the whole of its picture covers what lies under it, in points: its picture's opaque middle,
/// if it is upright and not see-through.
std::optional<Rect> coverOf(const Canvas::Quad& quad, const Rect& opaqueMiddle);

/// The parts of an upright quad that lie outside `cover`: up to four bands. None when it is not upright or `cover`
/// misses it.
std::optional<std::vector<Canvas::Quad>> partsOutside(const Canvas::Quad& quad, const Rect& cover);

} // namespace engine
