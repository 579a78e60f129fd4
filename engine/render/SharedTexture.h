#pragma once

#include "engine/render/Image.h"

#include "engine/core/Geometry.h"

#include <map>
#include <string>

namespace engine {

/// Where several pictures lie in one image, each framed by copies of its own edge pixels, so that filtering at its
/// edges finds no neighbour. Laid out from the sizes alone, so that the pictures can be decoded one at a time.
struct PackedPictures {
    struct Place {
        glm::ivec2 corner;  ///< of the framed picture, in pixels from the top left
        glm::ivec2 size;    ///< of the picture itself
        Vec2 origin, scale; ///< the picture's top left corner and size, in fractions of the image's size
    };

    int width = 0, height = 0;
    std::map<std::string, Place> places;

    /// Rows of pictures, the tallest first.
    static PackedPictures layOut(const std::map<std::string, glm::ivec2>& sizes);
    /// Copies the picture, framed, to its place in `image`, which has the packed size. A picture of another size than
    /// was laid out (one that failed to decode) leaves its place clear.
    void copyInto(Image& image, const std::string& file, const Image& picture) const;
};

} // namespace engine
