#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds assets by name: in the asset folder itself, then in each search path below it.
class Files {
public:
    static Files* getInstance();

    /// Also forgets the search paths.
    void setAssetFolder(const std::filesystem::path& folder);
    /// Appends a folder, relative to the asset folder.
    void addSearchPath(const std::string& folder);

    std::optional<std::string> find(const std::string& name) const;
    bool exists(const std::string& name) const { return find(name).has_value(); }

    /// Counts the changes of the asset folder, so that caches can tell when they are stale.
    int getGeneration() const { return generation; }

private:
    std::filesystem::path assetFolder;
    std::vector<std::string> searchPaths{""};
    int generation = 0;
};

/// The path of an asset. Throws `std::runtime_error` when there is none.
std::string requireAsset(const std::string& name);
/// The bytes of an asset. Throws `std::runtime_error` when it cannot be read.
std::string readAsset(const std::string& name);
/// The name of the asset `name` that lies in the same folder as the asset `neighbour`.
std::string assetBeside(const std::string& neighbour, const std::string& name);

} // namespace engine
