#include "runtime/db/SQLiteDatabase.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <iterator>
#include <numeric>
#include <string>
#include <thread>
#include <utility>

#include <sqlite3.h>

#include "runtime/core/Date.h"
#include "runtime/core/Exceptions.h"
#include "runtime/db/DatabaseProbes.h"

namespace rt {

namespace {

// A lock that another program holds for a moment is waited for; one that stays is an error, not
// a hang.
constexpr std::chrono::milliseconds kBusyTimeout{200};

std::atomic<std::chrono::milliseconds::rep>& busyTimeoutMs() {
    static std::atomic<std::chrono::milliseconds::rep> ms{kBusyTimeout.count()};
    return ms;
}

std::function<void()>& busyObserver() {
    static std::function<void()> o;
    return o;
}

// SQLite's busy handler for every connection, the same back-off as its own busy timeout: short
// sleeps first, then longer ones, until the timeout is spent. `count` is the number of earlier
// calls for the same lock; nonzero asks SQLite to try again.
int waitForLock(void*, int count) {
    if (busyObserver())
        busyObserver()();
    static constexpr int64_t kDelays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr size_t kLast = std::size(kDelays) - 1;  // the longest, repeated from there on
    const size_t step = std::min(static_cast<size_t>(count), kLast);
    const int64_t waited = std::accumulate(kDelays, kDelays + step, int64_t{0}) +
                           kDelays[kLast] * static_cast<int64_t>(static_cast<size_t>(count) - step);
    const int64_t delay = kDelays[step];
    const int64_t left = busyTimeoutMs().load() - waited;
    if (left <= 0)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(delay, left)));
    return 1;
}

int32_t& pendingRefusals() {
    static int32_t count = 0;
    return count;
}

std::function<void(const SQLiteDatabase&, DatabaseEvent)>& observer() {
    static std::function<void(const SQLiteDatabase&, DatabaseEvent)> o;
    return o;
}

void notify(const SQLiteDatabase& database, DatabaseEvent event) {
    if (observer())
        observer()(database, event);
}

// Set while an insert that is to be refused compiles; the connection's authorizer then denies it.
thread_local bool refusingInsert = false;

int authorize(void*, int action, const char*, const char*, const char*, const char*) {
    return refusingInsert && action == SQLITE_INSERT ? SQLITE_DENY : SQLITE_OK;
}

std::string quoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The statement's first keyword, lower case, past blanks and comments.
std::string firstKeyword(const char* sql) {
    std::string_view text = sql ? sql : "";
    size_t i = 0;
    for (;;) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (text.substr(i, 2) == "--") {
            i = text.find('\n', i);
            if (i == std::string_view::npos)
                return "";
        } else if (text.substr(i, 2) == "/*") {
            i = text.find("*/", i + 2);
            if (i == std::string_view::npos)
                return "";
            i += 2;
        } else {
            break;
        }
    }
    std::string word;
    for (; i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])); ++i)
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return word;
}

// Data changes run in the lazy transaction; schema changes, pragmas and the like keep SQLite's
// own autocommit, because several of them may not run inside a transaction at all.
bool changesData(sqlite3_stmt* statement) {
    if (sqlite3_stmt_readonly(statement))
        return false;
    std::string word = firstKeyword(sqlite3_sql(statement));
    return word == "insert" || word == "update" || word == "delete" || word == "replace" ||
           word == "with";
}

// One column of the row the statement stands on; `above` is the same column of the row before, if
// any. The column's value is read through one call: every sqlite3_column_* call takes the
// connection's lock, and a connection is only ever used by one thread at a time, which is what
// reading an unprotected value needs.
RecordSet::Cell readCell(sqlite3_stmt* statement, int column, const RecordSet::Cell* above) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            return RecordSet::Cell::Integer(sqlite3_value_int64(value));
        case SQLITE_NULL:
            return RecordSet::Cell();
        case SQLITE_FLOAT: {
            // SQLite's own text of a real, as CAST(x AS TEXT) gives it; rare enough to make now.
            const double real = sqlite3_column_double(statement, column);
            const unsigned char* text = sqlite3_column_text(statement, column);
            const int size = sqlite3_column_bytes(statement, column);
            if (!text)
                throw std::bad_alloc();
            return RecordSet::Cell::Real(
                real, String(std::string_view(reinterpret_cast<const char*>(text), size)));
        }
        default: {  // texts and blobs: the exact bytes
            const void* bytes = sqlite3_value_blob(value);
            const int size = sqlite3_value_bytes(value);
            const std::string_view text(static_cast<const char*>(bytes), bytes ? size : 0);
            // The same text as in the row before shares that row's buffer: a query by name repeats
            // the name in every row.
            if (above && above->HoldsBytes(text))
                return *above;
            return RecordSet::Cell::Bytes(String(text));
        }
    }
}

}  // namespace

SQLiteDatabase::~SQLiteDatabase() {
    closeConnection();
}

void SQLiteDatabase::clearError() noexcept {
    errorCode_ = 0;
    errorMessage_ = String();
}

void SQLiteDatabase::setError(int32_t code, String message) {
    errorCode_ = code == 0 ? SQLITE_ERROR : code;
    errorMessage_ = std::move(message);
}

void SQLiteDatabase::setErrorFromConnection(int32_t code) {
    setError(code, db_ ? String(sqlite3_errmsg(db_)) : String(sqlite3_errstr(code)));
}

bool SQLiteDatabase::requireConnection() {
    if (db_)
        return true;
    setError(SQLITE_MISUSE, "the database is not connected");
    return false;
}

bool SQLiteDatabase::Connect() {
    clearError();
    if (db_) {
        notify(*this, DatabaseEvent::Connect);
        return true;
    }
    auto fail = [this](sqlite3* handle, int code, String message) {
        setError(code, std::move(message));
        if (handle)
            sqlite3_close(handle);  // nothing was prepared on it, so it closes at once
        notify(*this, DatabaseEvent::Connect);
        return false;
    };
    if (!file_)
        return fail(nullptr, SQLITE_MISUSE, "the database has no file");

    // Read and write, never create: a missing file must stay missing.
    sqlite3* handle = nullptr;
    std::string path = file_->NativePath().str();
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE,
                             nullptr);
    if (rc != SQLITE_OK)
        return fail(handle, rc,
                    handle ? String(sqlite3_errmsg(handle)) : String(sqlite3_errstr(rc)));
    // Set before the schema is read, so that the check waits for a lock as a write does.
    rc = sqlite3_busy_handler(handle, &waitForLock, nullptr);
    if (rc != SQLITE_OK)
        return fail(handle, rc, String(sqlite3_errmsg(handle)));
    rc = sqlite3_set_authorizer(handle, &authorize, nullptr);
    if (rc != SQLITE_OK)
        return fail(handle, rc, String(sqlite3_errmsg(handle)));

    // Opening reads nothing; reading the schema is what finds a file that is not a database.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_schema", -1, &probe, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(probe);
        rc = rc == SQLITE_ROW ? SQLITE_OK : rc;
    }
    String probeMessage = rc == SQLITE_OK ? String() : String(sqlite3_errmsg(handle));
    int finalized = sqlite3_finalize(probe);
    if (rc == SQLITE_OK && finalized != SQLITE_OK) {
        rc = finalized;
        probeMessage = String(sqlite3_errmsg(handle));
    }
    if (rc != SQLITE_OK)
        return fail(handle, rc, probeMessage);

    db_ = handle;
    notify(*this, DatabaseEvent::Connect);
    return true;
}

sqlite3_stmt* SQLiteDatabase::compile(const String& sql) {
    if (sql.view().find('\0') != std::string_view::npos) {
        setError(SQLITE_MISUSE, "the statement text holds a NUL byte");
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), sql.size() + 1, &statement, &tail);
    if (rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        sqlite3_finalize(statement);
        return nullptr;
    }
    if (!statement) {
        setError(SQLITE_MISUSE, "the text holds no statement");
        return nullptr;
    }
    // One statement per call: text after it that compiles to anything, or does not compile, is
    // refused rather than silently dropped.
    sqlite3_stmt* next = nullptr;
    rc = sqlite3_prepare_v2(db_, tail, -1, &next, nullptr);
    if (rc != SQLITE_OK || next) {
        sqlite3_finalize(next);
        sqlite3_finalize(statement);
        setError(rc != SQLITE_OK ? rc : SQLITE_MISUSE, "only one statement may be run at a time");
        return nullptr;
    }
    return statement;
}

bool SQLiteDatabase::execSimple(const char* sql) {
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        return false;
    }
    return true;
}

bool SQLiteDatabase::run(sqlite3_stmt* statement, Ref<RecordSet>* rows) {
    bool beganHere = false;
    if (changesData(statement) && sqlite3_get_autocommit(db_)) {
        if (!execSimple("BEGIN"))
            return false;
        beganHere = true;
    }

    std::vector<String> names;
    std::vector<RecordSet::Cell> cells;  // row after row
    int columns = sqlite3_column_count(statement);
    if (rows) {
        for (int c = 0; c < columns; ++c) {
            const char* name = sqlite3_column_name(statement, c);
            if (!name)
                throw std::bad_alloc();
            names.emplace_back(name);
        }
    }

    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (!rows)
            continue;
        const bool first = cells.empty();
        for (int c = 0; c < columns; ++c)
            cells.push_back(
                readCell(statement, c, first ? nullptr : &cells[cells.size() - columns]));
    }
    if (rc != SQLITE_DONE) {
        setErrorFromConnection(rc);
        sqlite3_reset(statement);  // repeats the step's error, which is already recorded
        // The failed statement has been undone by SQLite; drop the transaction it opened, unless
        // SQLite already rolled it back on its own (as it does after some errors).
        if (beganHere && !sqlite3_get_autocommit(db_)) {
            int32_t code = errorCode_;
            String message = errorMessage_;
            execSimple("ROLLBACK");
            setError(code, message);  // the statement's error is the one to report
        }
        return false;
    }
    rc = sqlite3_reset(statement);
    if (rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        return false;
    }
    if (rows)
        *rows = make<RecordSet>(std::move(names), std::move(cells));
    return true;
}

bool SQLiteDatabase::bindParameter(sqlite3_stmt* statement, int position, const Value& value) {
    int rc = SQLITE_OK;
    if (auto* i = std::get_if<int32_t>(&value)) {
        rc = sqlite3_bind_int(statement, position, *i);
    } else if (auto* b = std::get_if<bool>(&value)) {
        rc = sqlite3_bind_int(statement, position, *b ? 1 : 0);
    } else if (auto* d = std::get_if<double>(&value)) {
        rc = sqlite3_bind_double(statement, position, *d);
    } else if (auto* s = std::get_if<String>(&value)) {
        rc = sqlite3_bind_text64(statement, position, s->c_str(),
                                 static_cast<sqlite3_uint64>(s->size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
    } else if (std::holds_alternative<std::monostate>(value)) {
        rc = sqlite3_bind_null(statement, position);
    } else if (auto* o = std::get_if<Ref<Object>>(&value)) {
        if (!*o) {
            rc = sqlite3_bind_null(statement, position);
        } else if (Ref<Date> date = ref_cast<Date>(*o)) {
            String text = date->SQLDateTime();
            rc = sqlite3_bind_text64(statement, position, text.c_str(),
                                     static_cast<sqlite3_uint64>(text.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        } else {
            setError(SQLITE_MISMATCH, "this kind of object cannot be bound");
            return false;
        }
    } else {
        setError(SQLITE_MISMATCH, "a colour cannot be bound");
        return false;
    }
    if (rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        return false;
    }
    return true;
}

sqlite3_stmt* SQLiteDatabase::startStatement(const String& sql) {
    clearError();
    return requireConnection() ? compile(sql) : nullptr;
}

bool SQLiteDatabase::runOnce(sqlite3_stmt* statement, Ref<RecordSet>* rows) {
    bool ok = run(statement, rows);
    int rc = sqlite3_finalize(statement);
    if (ok && rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        return false;
    }
    return ok;
}

Ref<RecordSet> SQLiteDatabase::SQLSelect(const String& sql) {
    sqlite3_stmt* statement = startStatement(sql);
    if (!statement)
        return nullptr;
    Ref<RecordSet> rows;
    return runOnce(statement, &rows) ? rows : nullptr;
}

void SQLiteDatabase::SQLExecute(const String& sql) {
    if (sqlite3_stmt* statement = startStatement(sql))
        runOnce(statement, nullptr);
}

Ref<SQLitePreparedStatement> SQLiteDatabase::Prepare(const String& sql) {
    sqlite3_stmt* statement = startStatement(sql);
    if (!statement)
        return nullptr;
    auto prepared = make<SQLitePreparedStatement>(*this, statement);
    statements_.push_back(prepared.get());
    return prepared;
}

void SQLiteDatabase::forget(SQLitePreparedStatement* statement) noexcept {
    std::erase(statements_, statement);
}

void SQLiteDatabase::InsertRecord(const String& table, const Ref<DatabaseRecord>& record) {
    clearError();
    if (!record)
        RaiseNilObjectException();
    auto finish = [this](bool ok) {
        notify(*this, ok ? DatabaseEvent::Insert : DatabaseEvent::InsertFailed);
    };
    if (!requireConnection())
        return finish(false);

    const auto& columns = record->columns();
    std::string sql = "INSERT INTO " + quoteIdentifier(table.view());
    if (columns.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (const auto& column : columns) {
            names += (names.empty() ? "" : ", ") + quoteIdentifier(column.name.view());
            marks += marks.empty() ? "?" : ", ?";
        }
        sql += " (" + names + ") VALUES (" + marks + ")";
    }

    // A refusal from the test hook is made by the database itself: the authorizer denies the
    // insert while the statement compiles, so the ordinary error path runs.
    if (pendingRefusals() > 0) {
        --pendingRefusals();
        refusingInsert = true;
    }
    sqlite3_stmt* statement = compile(String(sql));
    refusingInsert = false;
    if (!statement)
        return finish(false);

    bool ok = true;
    for (size_t i = 0; ok && i < columns.size(); ++i)
        ok = bindParameter(statement, static_cast<int>(i + 1), columns[i].value);
    ok = ok && run(statement, nullptr);
    int rc = sqlite3_finalize(statement);
    if (ok && rc != SQLITE_OK) {
        setErrorFromConnection(rc);
        ok = false;
    }
    finish(ok);
}

void SQLiteDatabase::Commit() {
    clearError();
    if (requireConnection() && !sqlite3_get_autocommit(db_))
        execSimple("COMMIT");  // on failure (busy) the transaction stays open for a retry
    notify(*this, DatabaseEvent::Commit);
}

void SQLiteDatabase::Rollback() {
    clearError();
    if (requireConnection() && !sqlite3_get_autocommit(db_))
        execSimple("ROLLBACK");
    notify(*this, DatabaseEvent::Rollback);
}

void SQLiteDatabase::closeConnection() noexcept {
    if (!db_)
        return;
    for (SQLitePreparedStatement* statement : statements_) statement->finalize_();
    statements_.clear();
    // What was not committed is undone, as closing an open transaction means.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Every statement is finalized, so the close cannot be busy; close_v2 would still free the
    // connection once nothing uses it.
    if (sqlite3_close(db_) != SQLITE_OK)
        sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SQLiteDatabase::Close() {
    clearError();
    closeConnection();
    notify(*this, DatabaseEvent::Close);
}

namespace database_probes {

void RefuseInserts(int32_t count) {
    pendingRefusals() = count > 0 ? count : 0;
}

int32_t PendingInsertRefusals() {
    return pendingRefusals();
}

void SetObserver(std::function<void(const SQLiteDatabase&, DatabaseEvent)> o) {
    observer() = std::move(o);
}

void SetBusyTimeout(std::chrono::milliseconds wait) {
    busyTimeoutMs() = (wait.count() > 0 ? wait : kBusyTimeout).count();
}

std::chrono::milliseconds BusyTimeout() {
    return std::chrono::milliseconds(busyTimeoutMs().load());
}

void SetBusyObserver(std::function<void()> o) {
    busyObserver() = std::move(o);
}

}  // namespace database_probes

}  // namespace rt
