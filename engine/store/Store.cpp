#include "engine/store/Store.h"

#include "engine/core/Clock.h"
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
    openFile(true);
}

/// Lays what is unsaved over what the file holds. Nothing changes when the file cannot be opened.
bool Store::openFile(bool waitsForLock) {
    nextOpening = Clock::now() + secondsBetweenOpenings;
    try {
        fs::create_directories(folder);
        StoreValues kept;
        file = load(folder / "store.sqlite", kept, waitsForLock);
        layUnsavedOver(kept);
        values = std::move(kept);
        return true;
    } catch (const std::exception& error) {
        reportUnsaved(error.what());
        return false;
    }
}

/// What the launch wrote, it wrote on finding the store empty, as a first launch does: where the file holds the key
/// after all, the file knows better.
void Store::layUnsavedOver(StoreValues& kept) {
    std::erase_if(unsaved, [&](const auto& entry) {
        const bool isStale = writtenAtLaunch.contains(entry.first) && kept.contains(entry.first);
        if (!isStale)
            kept[entry.first] = entry.second;
        return isStale;
    });
}

std::unique_ptr<StoreFile> Store::load(const fs::path& path, StoreValues& kept, bool waitsForLock) {
    try {
        return std::make_unique<StoreFile>(path, kept, waitsForLock);
    } catch (const DamagedStore& damage) {
        logMessage(LogPriority::WARNING, "store", "%s is damaged (%s); starting afresh and keeping it as %s",
                   path.c_str(), damage.what(), setAside(path).c_str());
        kept.clear();
        return std::make_unique<StoreFile>(path, kept, waitsForLock);
    }
}

void Store::close() {
    file.reset();
    folder.clear();
    values.clear();
    unsaved.clear();
    writtenAtLaunch.clear();
    hasNewWrites = hasReportedUnsaved = hasCommitted = false;
}

void Store::set(const std::string& key, const StoreValue& value) {
    values[key] = unsaved[key] = value;
    hasNewWrites = true;
    if (hasCommitted)
        writtenAtLaunch.erase(key);
    else
        writtenAtLaunch.insert(key);
}

void Store::commit() {
    const bool waitsForLock = std::exchange(hasNewWrites, false);
    hasCommitted = true;
    if (unsaved.empty() || !(file || reopenWhenDue()))
        return;
    try {
        file->write(unsaved, waitsForLock);
        unsaved.clear();
    } catch (const std::exception& error) {
        reportUnsaved(error.what()); // what is unsaved is tried again at the next commit
    }
}

/// Not at every commit: a folder that can never be written would cost each frame its try.
bool Store::reopenWhenDue() {
    if (folder.empty() || Clock::now() < nextOpening || !openFile(false))
        return false;
    logDebug("the store in %s is open at last", folder.c_str());
    return true;
}

void Store::reportUnsaved(const std::string& reason) {
    if (!std::exchange(hasReportedUnsaved, true))
        logMessage(LogPriority::WARNING, "store", "cannot save in %s (%s); playing on, and saving once it can",
                   folder.c_str(), reason.c_str());
}

} // namespace engine
