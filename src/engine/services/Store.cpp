/*
 * Holds the settings in `values_` and keeps them in an SQLite file. The constructor loads
 * everything once; after that the getters and `set` work on the map, `set` notes the key in
 * `changed_`, and `flush` writes the noted keys. The file is opened for each visit and closed
 * again, not held open. An empty `path_` means that nothing is written, either because no folder
 * was given or because the existing file could not be read and must be preserved.
 */
#include "engine/services/Store.h"

#include "engine/base/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

namespace fs = std::filesystem;

// How long SQLite keeps trying when another connection holds the lock, before it reports the file
// as busy.
constexpr int lockWaitMilliseconds = 500;

struct DatabaseError : std::runtime_error {
    // Copies the message and the code at once, because the connection is closed before the error
    // is caught.
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), code(sqlite3_errcode(database)) {}

    /// SQLITE_ERROR here means a table that is not ours.
    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// One visit to the file. Closing it rolls back a transaction that was not committed.
class Database {
public:
    explicit Database(const std::string& path) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(path.c_str(), &opened);
        // SQLite usually gives a handle even when opening fails. Taking it over before the check
        // lets the error text be read from it and gets it closed.
        handle_.reset(opened);
        check(result);
        sqlite3_busy_timeout(opened, lockWaitMilliseconds);
        // `value` has no declared type, so SQLite stores integers, reals and texts as they are
        // bound, and `valueAt` gets the same kind back. This is also the first access to the
        // content, so a file that is no database fails here.
        execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    }

    void execute(const char* sql) const { check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr)); }

    // A statement must be destroyed before its database, since `sqlite3_close` refuses to close
    // while one is left. Declaring it after the database ensures that.
    Statement prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row.
    bool step(const Statement& statement) const { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    /// Known once something has been read.
    bool isReadOnly() const { return sqlite3_db_readonly(handle_.get(), "main") == 1; }

private:
    int check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw DatabaseError(handle_.get());
        }
        return result;
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The length is asked for after the text, as fetching the text may convert the value. Using it
    // keeps zero bytes inside a text.
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

Store::Value valueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
    case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row.get(), column)};
    case SQLITE_FLOAT: return sqlite3_column_double(row.get(), column);
    // Takes in NULL too, which becomes an empty text.
    default: return textAt(row, column);
    }
}

void bindValue(const Statement& statement, int index, const Store::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement.get(), index, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(statement.get(), index, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_TRANSIENT makes SQLite copy the text. `flush` needs that: its key is bound from a
        // temporary `Value` that is gone before the statement runs.
        sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

/// Nothing for a text, or for a number beyond what T holds.
template <class T> std::optional<T> numberIn(const Store::Value& value) {
    if (std::holds_alternative<std::string>(value)) {
        return std::nullopt;
    }
    const auto* integer = std::get_if<std::int64_t>(&value);
    const double number = integer ? static_cast<double>(*integer) : std::get<double>(value);
    // `lowest` and not `min`, which for floating types is the smallest positive number. For an
    // int, 3000000000 gives nothing and 2.9 gives 2; a NaN fails both comparisons.
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? std::optional(static_cast<T>(number)) : std::nullopt;
}

/// Gives the file's new name, or nothing when it cannot be moved.
std::optional<std::string> moveAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".damaged";
    // Renaming would overwrite an existing file, so a free name is sought first: `.damaged`, then
    // `.damaged2`, `.damaged3` and so on.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = formatText("%s.damaged%d", path.c_str(), number);
    }
    fs::rename(path, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

} // namespace

Store::Store(const std::string& folder) {
    if (!folder.empty()) {
        std::error_code reportedByLoad;
        fs::create_directories(folder, reportedByLoad);
        path_ = fs::path(folder) / "settings.db";
        load();
    }
}

void Store::load() {
    try {
        const Database database(path_);
        // The check yields the single row "ok", or with the limit of 1 the first problem it finds.
        if (const Statement check = database.prepare("PRAGMA integrity_check(1)");
            database.step(check) && textAt(check, 0) != "ok") {
            throw std::runtime_error(textAt(check, 0));
        }
        for (const Statement row = database.prepare("SELECT key, value FROM settings"); database.step(row);) {
            values_[textAt(row, 0)] = valueAt(row, 1);
        }
        // One wrong byte in its header leaves a file that reads well and can never be written again.
        if (database.isReadOnly() && access(path_.c_str(), W_OK) == 0 && moveAside(path_)) {
            logError("the header of the save %s is damaged; its values go to a new file", path_.c_str());
            // The new file starts empty and `flush` writes only changed keys, so all of them must
            // count as changed.
            for (const auto& entry : values_) {
                changed_.insert(entry.first);
            }
            flush();
        }
    } catch (const DatabaseError& error) {
        // This handler has to precede the one for `std::runtime_error`, its base. A busy file, for
        // instance, is not damage and stays where it is. The database is already closed at this
        // point, so the file can be moved.
        error.meansDamage() ? setDamagedFileAside(error.what()) : leaveUnreadFileAlone(error.what());
    } catch (const std::runtime_error& error) {
        setDamagedFileAside(error.what());
    }
}

void Store::setDamagedFileAside(const char* reason) {
    // Drops the rows read before the damage was met, so that the game does not start from half a
    // save. `path_` stays, and the next flush creates a new file there.
    values_.clear();
    if (const auto aside = moveAside(path_)) {
        logError("the save is damaged (%s); it is kept as %s and the game starts afresh", reason, aside->c_str());
    } else {
        leaveUnreadFileAlone(reason);
    }
}

// Writing a fresh game's values over progress that could not be read would lose it.
void Store::leaveUnreadFileAlone(const char* reason) {
    logError("cannot read the save %s: %s", path_.c_str(), reason);
    // A missing or empty file holds no progress, so the path is kept and later flushes may still
    // succeed. If the size cannot be found, `file_size` gives a value other than 0 and the file
    // counts as worth keeping.
    if (std::error_code ignored; fs::exists(path_, ignored) && fs::file_size(path_, ignored) != 0) {
        logError("nothing is saved in this run");
        path_.clear();
    }
}

// Null when the key is absent. The pointer stays good when other keys are added, as map entries do
// not move, but `set` on the same key changes what it points to.
const Store::Value* Store::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

std::optional<int> Store::tryInt(std::string_view key, int fallback) const {
    const Value* value = find(key);
    return value ? numberIn<int>(*value) : fallback;
}

double Store::getDouble(std::string_view key, double fallback) const {
    const Value* value = find(key);
    return value ? numberIn<double>(*value).value_or(fallback) : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key);
    return value ? numberIn<float>(*value).value_or(fallback) : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    // `get_if` accepts a null pointer, so an absent key and a stored number both lead to the
    // fallback.
    const auto* text = std::get_if<std::string>(find(key));
    return text ? *text : std::string(fallback);
}

void Store::set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The comparison includes the type: the integer 1 and
    // the double 1.0 differ.
    if (const Value* old = find(key); !old || *old != value) {
        values_[std::string(key)] = std::move(value);
        changed_.emplace(key);
    }
}

bool Store::flush() {
    // Having nothing to write counts as success, and so does a store that keeps nothing.
    if (path_.empty() || changed_.empty()) {
        return true;
    }
    try {
        const Database database(path_);
        // Takes the write lock at the start, so a competing writer is met here and not halfway
        // through the keys.
        database.execute("BEGIN IMMEDIATE");
        const Statement write = database.prepare("INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
        for (const std::string& key : changed_) {
            bindValue(write, 1, key);
            bindValue(write, 2, values_.at(key));
            database.step(write);
            // A statement must be reset before it can be bound and run again.
            sqlite3_reset(write.get());
        }
        database.execute("COMMIT");
    } catch (const DatabaseError& error) {
        logError("cannot write the save %s: %s", path_.c_str(), error.what());
        return false;
    }
    // Reached only after the commit. On failure the keys stay noted, and the whole set is written
    // by the next attempt.
    changed_.clear();
    return true;
}

} // namespace engine
