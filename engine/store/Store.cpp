#include "engine/store/Store.h"

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

#include <utility>

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Renames a database and its companion files to the first free name, and returns that name.
std::string setAside(const fs::path& path) {
    std::string newName;
    for (int number = 1; newName.empty() || fs::exists(newName); ++number)
        newName = path.string() + ".damaged-" + std::to_string(number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(path.string() + suffix))
            fs::rename(path.string() + suffix, newName + suffix);
    return newName;
}

} // namespace

Store::Store() = default;
Store::~Store() = default;

Store* Store::getInstance() {
    static auto* instance = new Store;
    return instance;
}

void Store::open(const fs::path& dataFolder) {
    close();
    folder = dataFolder;
    try {
        fs::create_directories(folder);
        load(folder / "store.sqlite");
    } catch (const std::exception& error) {
        reportUnsaved(error.what());
    }
}

void Store::load(const fs::path& path) {
    try {
        file = std::make_unique<StoreFile>(path, values);
    } catch (const DamagedStore& damage) {
        logMessage(LogPriority::WARNING, "store", "%s is damaged (%s); starting afresh and keeping it as %s",
                   path.c_str(), damage.what(), setAside(path).c_str());
        values.clear();
        file = std::make_unique<StoreFile>(path, values);
    }
}

void Store::close() {
    file.reset();
    values.clear();
    unsaved.clear();
    hasNewWrites = hasReportedUnsaved = false;
}

void Store::set(const std::string& key, const StoreValue& value) {
    values[key] = unsaved[key] = value;
    hasNewWrites = true;
}

void Store::commit() {
    const bool waitsForLock = std::exchange(hasNewWrites, false);
    if (unsaved.empty() || !file)
        return;
    try {
        file->write(unsaved, waitsForLock);
        unsaved.clear();
    } catch (const std::exception& error) {
        reportUnsaved(error.what()); // what is unsaved is tried again at the next commit
    }
}

void Store::reportUnsaved(const std::string& reason) {
    if (!std::exchange(hasReportedUnsaved, true))
        logMessage(LogPriority::WARNING, "store", "cannot save in %s (%s); playing on without saving", folder.c_str(),
                   reason.c_str());
}

} // namespace engine
