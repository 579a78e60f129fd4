#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: rows from the top, alpha premultiplied.
struct Image {
    struct Pixel {
        std::uint8_t r, g, b, a;
    };

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Pixel at(int x, int y) const { return pixels.at(y * width + x); }

    /// Throws `std::runtime_error` when the file is not a sound PNG.
    static Image loadPng(const std::string& path);
    bool savePng(const std::string& path) const;
};

} // namespace engine
