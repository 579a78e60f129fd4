/*
 * Resolves asset names to paths and reads whole files. Lookups try the search paths in the order
 * they were added, and the first regular file wins. The free functions go through the single
 * instance and turn a missing file into an exception.
 */
#include "engine/core/Files.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace engine {

Files* Files::getInstance() {
    static auto* instance = new Files;
    return instance;
}

void Files::setAssetFolder(const std::filesystem::path& folder) {
    // Compared before the assignment below. Setting the same folder again adds 0, so caches stay
    // valid although the search paths are reset.
    generation += folder != assetFolder;
    assetFolder = folder;
    // The empty entry stands for the asset folder itself and is searched first.
    searchPaths = {""};
}

void Files::addSearchPath(const std::string& folder) {
    if (std::ranges::find(searchPaths, folder) == searchPaths.end())
        searchPaths.push_back(folder);
}

std::optional<std::string> Files::find(const std::string& name) const {
    for (const auto& folder : searchPaths) {
        const auto path = assetFolder / folder / name;
        // With an error code, an unreadable path counts as not found instead of throwing.
        if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored))
            return path.string();
    }
    return std::nullopt;
}

std::string requireAsset(const std::string& name) {
    if (auto path = Files::getInstance()->find(name))
        return *path;
    throw std::runtime_error("no such file");
}

std::string readAsset(const std::string& name) {
    std::size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(requireAsset(name).c_str(), &size), SDL_free);
    if (!bytes)
        throw std::runtime_error(SDL_GetError());
    return {static_cast<const char*>(bytes.get()), size};
}

std::string assetBeside(const std::string& neighbour, const std::string& name) {
    return std::filesystem::path(neighbour).replace_filename(name).string();
}

} // namespace engine
