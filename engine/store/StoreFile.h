#pragma once

#include "engine/store/Store.h"

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The file is there, but is not a sound store.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite database behind the store. Failures throw `DamagedStore` or `std::runtime_error`.
class StoreFile {
public:
    /// Opens or creates the database and reads all of it into `values`. Without `waitsForLock`, as `write`.
    StoreFile(const std::filesystem::path& path, StoreValues& values, bool waitsForLock);

    /// Writes in one transaction. Without `waitsForLock`, another connection's lock makes it fail at once instead of
    /// after a moment.
    void write(const StoreValues& values, bool waitsForLock);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void checkIntegrity();
    void read(StoreValues& values);
    void writeRow(const std::string& key, const StoreValue& value);
    void setPatience(bool waitsForLock);
    Statement prepare(const char* sql);
    void execute(const char* sql);
    int check(int result);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace engine
