#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

/// The length of a baked Ogg Vorbis file: the samples counted on its last page, over the rate in its first header.
inline double secondsOfClip(const std::string& file) {
    std::ifstream stream(std::filesystem::path(BAKED_ASSETS) / file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    if (bytes.empty())
        throw std::runtime_error("cannot read " + file);
    const auto numberAt = [&](std::size_t place) {
        std::uint32_t number = 0;
        std::memcpy(&number, &bytes.at(place), sizeof number);
        return static_cast<double>(number);
    };
    return numberAt(bytes.rfind("OggS") + 6) / numberAt(bytes.find("vorbis") + 11);
}
