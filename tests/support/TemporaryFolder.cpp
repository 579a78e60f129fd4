/*
 * Makes a uniquely named folder under the system's temporary directory, and writes and reads whole
 * files in it as raw bytes.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

fs::path makeFolder() {
    std::string pattern = fs::temp_directory_path() / "pemoro-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

} // namespace

TemporaryFolder::TemporaryFolder() : path(makeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code, a failed deletion is not thrown out of the destructor.
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    // `name` may contain subfolders, which the stream would not create.
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << bytes;
    return path / name;
}

std::string TemporaryFolder::read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path / name, std::ios::binary).rdbuf();
    return bytes.str();
}
