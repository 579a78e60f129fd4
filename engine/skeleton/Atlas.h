#pragma once

#include "engine/render/Canvas.h"

#include <unordered_map>

namespace engine {

/// A parsed `.atlas` file: named regions of some pictures.
struct Atlas {
    struct Region {
        std::size_t page;
        TextureArea area;
    };

    /// Cached. Null, after one error line, when the file is missing or malformed.
    static std::shared_ptr<const Atlas> load(const std::string& file);

    std::vector<std::string> pageFiles;
    std::unordered_map<std::string, Region> regions;
};

} // namespace engine
