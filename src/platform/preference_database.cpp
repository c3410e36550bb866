#include "platform/preference_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.db";
constexpr int kBusyTimeoutMs = 250;

struct SqlError : std::runtime_error {
    SqlError(int resultCode, const std::string& message) : std::runtime_error(message), code(resultCode & 0xFF) {}

    /// The file itself is damaged, as opposed to whole but out of reach just now. SQLITE_ERROR is a table of the wrong
    /// shape.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

/// Everything here throws SqlError.
class Connection {
public:
    Connection(const std::string& name, int flags) {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
        _handle.reset(handle);
        Check(result);
        sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    }

    sqlite3* Handle() const { return _handle.get(); }
    void Run(const char* sql) const { Check(sqlite3_exec(Handle(), sql, nullptr, nullptr, nullptr)); }
    void Check(int result) const {
        if (result != SQLITE_OK) throw SqlError(result, sqlite3_errmsg(Handle()));
    }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(const Connection& connection, const char* sql) : _connection(connection) {
        connection.Check(sqlite3_prepare_v2(connection.Handle(), sql, -1, &_handle, nullptr));
    }
    ~Statement() { sqlite3_finalize(_handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// False after the last row; the statement can then be run again.
    bool Step() {
        if (sqlite3_step(_handle) == SQLITE_ROW) return true;
        _connection.Check(sqlite3_reset(_handle));
        return false;
    }

    void Bind(int place, std::int64_t value) { _connection.Check(sqlite3_bind_int64(_handle, place, value)); }
    void Bind(int place, double value) { _connection.Check(sqlite3_bind_double(_handle, place, value)); }
    void Bind(int place, const std::string& text) {
        _connection.Check(sqlite3_bind_text64(_handle, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_handle, column))) : "";
    }

    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(_handle, column)) {
            case SQLITE_INTEGER:
                return std::int64_t{sqlite3_column_int64(_handle, column)};
            case SQLITE_FLOAT:
                return sqlite3_column_double(_handle, column);
            case SQLITE_TEXT:
                return Text(column);
            default:
                return std::nullopt;
        }
    }

private:
    const Connection& _connection;
    sqlite3_stmt* _handle = nullptr;
};

PreferenceValues ReadAll(const Connection& connection) {
    // Closing would otherwise write the journal into a file that may turn out to be damaged.
    sqlite3_db_config(connection.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Statement check(connection, "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, "it fails its integrity check");

    PreferenceValues values;
    if (Statement(connection, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").Step()) {
        for (Statement rows(connection, "SELECT key, value FROM prefs"); rows.Step();) {
            if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
        }
    }
    sqlite3_db_config(connection.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

void WriteAll(const Connection& connection, const PreferenceChanges& changes) {
    connection.Run("BEGIN IMMEDIATE");
    Statement store(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
    Statement erase(connection, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? store : erase;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& typed) { statement.Bind(2, typed); }, *value);
        statement.Step();
    }
    connection.Run("COMMIT");
}

/// Opens the file without making any of the side files that a read-only or full disk has no room for.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (const char character : file.string()) uri += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    return uri + "?immutable=1";
}

/// Keeps other processes out of a folder. The lock is on the folder itself, so it needs no room on the disk.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock() {
        if (_descriptor >= 0) close(_descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False only when somebody else holds it. A folder that cannot be made is tried again by the next call.
    bool TryTake(const fs::path& folder) {
        if (_descriptor < 0) {
            std::error_code ignored;
            fs::create_directories(folder, ignored);
            _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        return _descriptor < 0 || flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    }

private:
    int _descriptor = -1;
};

class PreferenceDatabase final : public PreferenceStore {
public:
    explicit PreferenceDatabase(const fs::path& folder) : _file(fs::absolute(folder) / kFileName) {}

    Status TakeFolder() {
        if (_lock.TryTake(_file.parent_path())) return Done{};
        return Failure{fmt::format("Skyhop is already running with the data folder {}", _file.parent_path().string())};
    }

    PreferenceValues Load() override {
        std::error_code ignored;
        if (!fs::exists(_file, ignored)) return {};
        try {
            return ReadFile();
        } catch (const SqlError& error) {
            Log::Warning("The saved game {} {} ({}); starting afresh.", _file.string(),
                         error.MeansDamage() ? "is damaged" : "cannot be read", error.what());
            _holdsUnreadSave = true;
            if (error.MeansDamage()) static_cast<void>(SetAside());  // If it fails, the first commit reports it.
            return {};
        }
    }

    Status Commit(const PreferenceChanges& changes) override {
        try {
            if (!_writer) {
                if (Status taken = TakeFolder(); !taken) return taken;
                if (Status clear = SetAside(); !clear) return clear;
                _writer.emplace(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
                _writer->Run(
                    "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
            }
            WriteAll(*_writer, changes);
            return Done{};
        } catch (const SqlError& error) {
            // Closing rolls back, and the next try finds the disk as it is then.
            _writer.reset();
            return Failure{fmt::format("{}: {}", _file.string(), error.what())};
        }
    }

private:
    PreferenceValues ReadFile() const {
        try {
            return ReadAll(Connection(_file, SQLITE_OPEN_READWRITE));
        } catch (const SqlError& error) {
            // The file alone is the whole save only while its journal is empty.
            std::error_code noJournal;
            const bool journalHoldsChanges = fs::file_size(_file.string() + "-wal", noJournal) > 0 && !noJournal;
            if (error.MeansDamage() || journalHoldsChanges) throw;
            return ReadAll(Connection(ImmutableUri(_file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI));
        }
    }

    /// Moves a save that was not loaded out of the way, so that the fresh game never writes over it.
    Status SetAside() {
        if (!_holdsUnreadSave) return Done{};
        std::error_code error;
        std::string aside;
        for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
            aside = fmt::format("{}.damaged-{}", _file.string(), number);
        }
        for (const char* suffix : {"-shm", "-wal", ""}) {
            fs::rename(_file.string() + suffix, aside + suffix, error);
            if (error && error != std::errc::no_such_file_or_directory) {
                return Failure{fmt::format("{} cannot be set aside: {}", _file.string(), error.message())};
            }
        }
        _holdsUnreadSave = false;
        Log::Info("The unreadable saved game is kept as {}", aside);
        return Done{};
    }

    fs::path _file;
    FolderLock _lock;
    std::optional<Connection> _writer;
    bool _holdsUnreadSave = false;
};

}  // namespace

Result<std::shared_ptr<PreferenceStore>> OpenPreferenceDatabase(const std::filesystem::path& dataFolder) {
    auto database = std::make_shared<PreferenceDatabase>(dataFolder);
    if (const Status taken = database->TakeFolder(); !taken) return Failure{taken.Error()};
    return std::shared_ptr<PreferenceStore>(std::move(database));
}
