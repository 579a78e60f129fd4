#pragma once

#include <filesystem>
#include <string>

/// A new, empty folder, which is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Returns the path of the file.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

    const std::filesystem::path path;
};
