#pragma once

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine {

/// Loads each file of one kind once. A file whose loader throws is reported once, and is null from then on.
template <class Asset>
class AssetCache {
public:
    template <class Loader>
    std::shared_ptr<Asset> get(const std::string& file, Loader load) {
        const int current = Files::getInstance()->getGeneration();
        if (std::exchange(generation, current) != current)
            assets.clear();
        const auto [entry, isNew] = assets.try_emplace(file);
        try {
            if (isNew)
                entry->second = std::make_shared<Asset>(load(file));
        } catch (const std::exception& error) {
            logAssetError(file, error.what());
        }
        return entry->second;
    }

    /// Lets go of the assets that nobody else holds and that `isWorthDropping`.
    template <class Predicate>
    void dropUnused(Predicate isWorthDropping) {
        std::erase_if(assets,
                      [&](auto& entry) { return entry.second.use_count() == 1 && isWorthDropping(*entry.second); });
    }

private:
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets;
    int generation = 0;
};

/// For loaders: rejects the file unless `condition` holds.
inline void require(bool condition, const char* problem) {
    if (!condition)
        throw std::runtime_error(problem);
}

} // namespace engine
