/*
 * Decodes PNG files through SDL into RGBA pixels with alpha multiplied in, and writes pixels out
 * as they stand.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface over the image's own pixels.
Surface viewOf(const Image& image) {
    // The surface neither copies nor owns the pixels, so the image must outlive it. Saving only
    // reads through it; loading writes, but into an image that is not const.
    auto* pixels = const_cast<Image::Pixel*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

void premultiply(Image& image) {
    // Adding 127 rounds to the nearest: 100 at alpha 130 gives 51, where plain division would give
    // 50.
    for (auto& pixel : image.pixels)
        if (pixel.a != 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = (*channel * pixel.a + 127) / 255;
}

} // namespace

Image Image::loadPng(const std::string& path) {
    const Surface decoded(IMG_LoadTyped_RW(SDL_RWFromFile(path.c_str(), "rb"), true, "PNG"), SDL_FreeSurface);
    if (!decoded)
        throw std::runtime_error(IMG_GetError());
    Image image{decoded->w, decoded->h, std::vector<Pixel>(std::size_t(decoded->w) * decoded->h)};
    // Without this, SDL would blend a picture with alpha onto the empty pixels instead of copying
    // its alpha. The blit also converts other pixel formats to RGBA.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, viewOf(image).get(), nullptr);
    premultiply(image);
    return image;
}

bool Image::savePng(const std::string& path) const { return IMG_SavePNG(viewOf(*this).get(), path.c_str()) == 0; }

} // namespace engine
