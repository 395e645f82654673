#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/core/FolderItem.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/db/DatabaseRecord.h"
#include "runtime/db/RecordSet.h"
#include "runtime/db/SQLitePreparedStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

// A connection to an SQLite file. Every operation first clears the error state and sets it when
// it fails: Error() is true exactly when the last operation failed.
//
// Transactions: writes run in a transaction that the first write begins (InsertRecord, and
// SQLExecute or a prepared statement that changes the database) and Commit ends, so a row is
// permanent once Commit returns without error. A write that fails leaves the database as it was
// before it; when it was the transaction's first write, that transaction is rolled back at once,
// so no empty transaction (and no write lock) lingers. Close rolls back what was not committed.
// A transaction that the caller begins explicitly ("BEGIN") is left to the caller's COMMIT.
class SQLiteDatabase : public Object {
  public:
    SQLiteDatabase() = default;
    ~SQLiteDatabase() override;  // closes

    void setDatabaseFile(Ref<FolderItem> file) { file_ = std::move(file); }
    const Ref<FolderItem>& DatabaseFile() const { return file_; }

    // Opens the database file for reading and writing (read-only when the file is) and checks that
    // it is an SQLite database. Never creates a file: a missing file fails. True on success, also
    // when already connected. A database that another connection has locked is waited for, here
    // as in every operation, at most about 200 ms; then the operation fails (SQLITE_BUSY).
    bool Connect();
    bool IsConnected() const { return db_ != nullptr; }

    // Runs one SELECT (a text with more than one statement is refused) and reads all its rows.
    // Nil on error.
    Ref<RecordSet> SQLSelect(const String& sql);
    // Runs one statement of any kind.
    void SQLExecute(const String& sql);
    // Compiles one statement for bound parameters; nil on error.
    Ref<SQLitePreparedStatement> Prepare(const String& sql);

    // INSERT INTO "table" ("col", ...) VALUES (?, ...) with the record's values bound; the
    // table and column names are quoted as identifiers. A nil record raises NilObjectException.
    void InsertRecord(const String& table, const Ref<DatabaseRecord>& record);

    void Commit();    // ends the open transaction; nothing to do when there is none
    void Rollback();  // undoes the open transaction; nothing to do when there is none
    // Closes the connection and every statement it prepared; nothing happens when it is closed.
    void Close();

    bool Error() const { return errorCode_ != 0; }
    const String& ErrorMessage() const { return errorMessage_; }
    int32_t ErrorCode() const { return errorCode_; }  // SQLite's extended result code; 0 for none

  private:
    friend class SQLitePreparedStatement;

    void clearError() noexcept;
    void setError(int32_t code, String message);
    void setErrorFromConnection(int32_t code);
    bool requireConnection();
    sqlite3_stmt* compile(const String& sql);  // one statement; nil with the error set
    // Clears the error and compiles one statement on the connection; nil with the error set.
    sqlite3_stmt* startStatement(const String& sql);
    // Runs a compiled statement to its end and finalizes it; false with the error set.
    bool runOnce(sqlite3_stmt* statement, Ref<RecordSet>* rows);
    // Runs a compiled statement to its end; rows into `rows` when given. Begins the lazy
    // transaction for a write and rolls it back when that write fails. False with the error set.
    bool run(sqlite3_stmt* statement, Ref<RecordSet>* rows);
    bool execSimple(const char* sql);
    // Binds `value` at SQLite's 1-based parameter position; false with the error set.
    bool bindParameter(sqlite3_stmt* statement, int position, const Value& value);
    void closeConnection() noexcept;
    void forget(SQLitePreparedStatement* statement) noexcept;

    Ref<FolderItem> file_;
    sqlite3* db_ = nullptr;
    std::vector<SQLitePreparedStatement*> statements_;  // live ones, finalized by Close
    int32_t errorCode_ = 0;
    String errorMessage_;
};

}  // namespace rt
