/*
 * Reads a PNG's header at construction and leaves the pixels to `decode`, which takes them from a
 * task started ahead or else reads the file itself. Textures are shared through one cache, by file
 * name. A separate table maps files to the group that shares their GPU texture, and is consulted
 * at each call of `getSharers`.
 */
#include "engine/render/Texture.h"

#include "engine/core/AssetCache.h"

#include <SDL_endian.h>
#include <SDL_thread.h>

#include <cstring>
#include <fstream>
#include <map>

namespace engine {
namespace {

constexpr float largestSide = 8192;
constexpr float pixelsOfABigTexture = 128 * 128;

struct PngHeader {
    char signature[16]; // with the length and the name of the first chunk
    std::uint32_t width, height;
    std::uint8_t bitDepth, colorType;
};
constexpr std::uint8_t pngWithoutAlpha = 2;

/// Destroyed at exit, which waits for the pictures still being decoded.
AssetCache<Texture>& cache() {
    static AssetCache<Texture> textures;
    return textures;
}

Image decodeOnOwnThread(const std::string& path) {
    // SDL keeps an error text for each thread, and frees it by itself only on the threads that it has started.
    struct ThreadCleanup {
        ~ThreadCleanup() { SDL_TLSCleanup(); }
    } cleanup;
    return Image::loadPng(path);
}

std::map<std::string, std::shared_ptr<const std::vector<std::string>>>& sharersByFile() {
    static std::map<std::string, std::shared_ptr<const std::vector<std::string>>> sharers;
    return sharers;
}

} // namespace

void Texture::shareGpuTexture(const std::vector<std::string>& files) {
    // The files of a group point to the same list, so the pointer itself can tell one group from
    // another.
    const auto sharers = std::make_shared<const std::vector<std::string>>(files);
    for (const std::string& file : files)
        sharersByFile()[file] = sharers;
}

std::shared_ptr<const std::vector<std::string>> Texture::getSharers() const {
    const auto found = sharersByFile().find(file);
    return found == sharersByFile().end() ? nullptr : found->second;
}

Texture::Texture(const std::string& file) : file(file), path(requireAsset(file)) {
    // Zeroed, so that a file too short for these fields fails the checks below instead of leaving
    // garbage in them.
    PngHeader header{};
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    require(std::memcmp(header.signature, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) == 0, "not a PNG picture");
    pixelSize = {float(SDL_SwapBE32(header.width)), float(SDL_SwapBE32(header.height))};
    for (const float side : {pixelSize.width, pixelSize.height})
        require(side >= 1 && side <= largestSide, "impossible size");
    hasNoAlpha = header.colorType == pngWithoutAlpha;
    if (decodesAhead)
        decoding = std::async(std::launch::async, decodeOnOwnThread, path);
}

std::shared_ptr<Texture> Texture::load(const std::string& file) {
    return cache().get(file, [](const std::string& name) { return Texture(name); });
}

void Texture::dropUnused() {
    // A picture of exactly 128x128 stays; one of 129x128 may go.
    cache().dropUnused([](const Texture& t) { return t.pixelSize.width * t.pixelSize.height > pixelsOfABigTexture; });
}

Image Texture::decode() {
    try {
        // `get` empties the future, even when it throws, so a second call reads the file again.
        return decoding.valid() ? decoding.get() : Image::loadPng(path);
    } catch (const std::exception& error) {
        logAssetError(file, error.what());
        // The substitute pixel is clear, so what the header said about alpha no longer holds.
        // `pixelSize` still gives the header's size.
        hasNoAlpha = false;
        return {1, 1, {{0, 0, 0, 0}}};
    }
}

} // namespace engine
