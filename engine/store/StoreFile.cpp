/*
 * Keeps the store's entries in an SQLite table, one row per key with the name of its type beside
 * the value. Opening checks the file before changing it, then creates the table if needed and
 * reads every usable row; later writes go through one transaction each. Failures are sorted into
 * damage, on which `Store` sets the file aside while opening, and all else, after which it tries
 * again later.
 */
#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <utility>

namespace engine {
namespace {

/// By the index of the type in `StoreValue`.
constexpr const char* typeNames[] = {"bool", "int", "string"};

/// How long a statement waits for another connection to let go of the file.
constexpr int lockPatienceMilliseconds = 250;

// The text is asked for before its length, so that the length is that of the converted text. It is
// copied because SQLite's buffer lasts only until the next step.
std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

} // namespace

StoreFile::StoreFile(const std::filesystem::path& path, StoreValues& values, bool waitsForLock)
    : database(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(std::filesystem::absolute(path).c_str(), &handle);
    // Owned before the check, since a failed open can still leave a handle that must be closed,
    // and `check` takes its message from it.
    database.reset(handle);
    check(result);
    setPatience(waitsForLock);
    // Closing would fold the log into the file, which must stay as it was found in case it is damaged.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity();
    // With a write-ahead log, NORMAL survives a kill and spares each frame the wait for the disk.
    execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type TEXT, value)");
    read(values);
    // Reached only when all has been read. A throw further up closes the database with its log
    // still left alone.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void StoreFile::checkIntegrity() {
    const auto verdict = prepare("PRAGMA integrity_check(1)");
    if (check(sqlite3_step(verdict.get())) != SQLITE_ROW || textAt(verdict.get(), 0) != "ok")
        throw DamagedStore("it fails its integrity check");
}

void StoreFile::read(StoreValues& values) {
    const auto rows = prepare("SELECT key, type, value FROM entries");
    for (sqlite3_stmt* row = rows.get(); check(sqlite3_step(row)) == SQLITE_ROW;) {
        const std::string key = textAt(row, 0), type = textAt(row, 1);
        // Asked before the value is read, as a conversion would leave the type undefined.
        const int storage = sqlite3_column_type(row, 2);
        const auto number = sqlite3_column_int64(row, 2);
        // A row whose type and storage disagree is skipped, as is an "int" such as 3000000000 that
        // does not fit.
        if (type == "bool" && storage == SQLITE_INTEGER)
            values[key] = number != 0;
        else if (type == "int" && storage == SQLITE_INTEGER && std::in_range<int>(number))
            values[key] = static_cast<int>(number);
        else if (type == "string" && storage == SQLITE_TEXT)
            values[key] = textAt(row, 2);
    }
}

void StoreFile::write(const StoreValues& values, bool waitsForLock) {
    setPatience(waitsForLock);
    // Takes the write lock at once, so a locked file fails here, before any row is written and
    // with nothing to roll back.
    execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : values)
            writeRow(key, value);
        execute("COMMIT");
    } catch (...) {
        // Bypasses `execute`, whose own throw would replace the error being passed on. Without the
        // rollback, the next `BEGIN` could fail inside the open transaction.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::writeRow(const std::string& key, const StoreValue& value) {
    const auto insert = prepare("INSERT OR REPLACE INTO entries (key, type, value) VALUES (?, ?, ?)");
    // SQLite may use the caller's memory without a copy, because the statement is gone before this
    // method returns.
    sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert.get(), 2, typeNames[value.index()], -1, SQLITE_STATIC);
    if (const auto* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(insert.get(), 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_int(insert.get(), 3, std::holds_alternative<int>(value) ? get<int>(value) : get<bool>(value));
    check(sqlite3_step(insert.get()));
}

void StoreFile::setPatience(bool waitsForLock) {
    // A timeout of 0 makes a locked file fail at once.
    sqlite3_busy_timeout(database.get(), waitsForLock ? lockPatienceMilliseconds : 0);
}

StoreFile::Statement StoreFile::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void StoreFile::execute(const char* sql) { check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

int StoreFile::check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    // Our statements are fixed, so a plain error means that the file holds some other table.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedStore(sqlite3_errmsg(database.get()));
    // A locked or full disk file ends here, and so is never mistaken for a damaged one.
    throw std::runtime_error(sqlite3_errmsg(database.get()));
}

} // namespace engine
