#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

class StoreFile;
using StoreValue = std::variant<bool, int, std::string>;
using StoreValues = std::map<std::string, StoreValue>;

/// The persistent key-value store. Reads come from memory; a key that is absent or holds another type reads as false,
/// 0 or the empty string. Until it is opened, and while its file cannot be opened, it lives in memory alone.
class Store {
public:
    static Store* getInstance();

    /// Forgets everything and loads what is kept in `folder`. A damaged file is set aside, never deleted.
    void open(const std::filesystem::path& folder);
    /// Forgets everything, unsaved writes included, and lets go of the file.
    void close();

    bool getBoolForKey(const std::string& key) const { return get<bool>(key); }
    int getIntegerForKey(const std::string& key) const { return get<int>(key); }
    std::string getStringForKey(const std::string& key) const { return get<std::string>(key); }
    void setBoolForKey(const std::string& key, bool value) { set(key, value); }
    void setIntegerForKey(const std::string& key, int value) { set(key, value); }
    void setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

    /// Saves the writes that are not in the file yet, all or none. The engine calls it after the launch and after each
    /// frame. Writes that failed are tried again at each commit; only a commit with new writes waits for a moment when
    /// another program holds the file locked. A file that could not be opened is tried again at the first commit
    /// `secondsBetweenOpenings` after the last try, and what was written meanwhile wins over what it holds, but for
    /// what was written before the first commit: the launch, which found the store empty, yields to the file.
    void commit();

    static constexpr double secondsBetweenOpenings = 2;

private:
    Store();
    ~Store();

    template <class T>
    T get(const std::string& key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
    void set(const std::string& key, const StoreValue& value);
    bool openFile(bool waitsForLock);
    bool reopenWhenDue();
    void layUnsavedOver(StoreValues& kept);
    std::unique_ptr<StoreFile> load(const std::filesystem::path& path, StoreValues& kept, bool waitsForLock);
    void reportUnsaved(const std::string& reason);

    StoreValues values;
    /// Written, and not in the file yet.
    StoreValues unsaved;
    /// Before the first commit, and not since.
    std::set<std::string> writtenAtLaunch;
    /// Since the last commit.
    bool hasNewWrites = false;
    bool hasCommitted = false;
    bool hasReportedUnsaved = false;
    /// Empty while the store lives in memory alone.
    std::filesystem::path folder;
    std::unique_ptr<StoreFile> file;
    /// On the engine's clock.
    double nextOpening = 0;
};

} // namespace engine
