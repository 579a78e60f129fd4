#pragma once

#include "engine/render/Image.h"

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Several pictures in one image, each framed by copies of its own edge pixels, so that filtering at its edges finds
/// no neighbour.
struct PackedPictures {
    /// A picture's top left corner and size, in fractions of the image's size.
    struct Place {
        Vec2 origin, scale;
    };

    Image image;
    std::map<std::string, Place> places;

    /// Rows of pictures, the tallest first. Pictures that cannot be decoded are left out.
    static PackedPictures pack(const std::map<std::string, Image>& pictures);
};

} // namespace engine
