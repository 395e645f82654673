/*
 * Binds values to one compiled statement and runs it through the database that made it, which also
 * holds the error state. Bind, SQLSelect and SQLExecute clear that error first, then stop if
 * finalize_ has already dropped the handle. finalize_ runs from the destructor or when the
 * database closes.
 */
#include "runtime/db/SQLitePreparedStatement.h"

#include <sqlite3.h>

#include "runtime/db/SQLiteDatabase.h"

namespace rt {

SQLitePreparedStatement::SQLitePreparedStatement(SQLiteDatabase& database, sqlite3_stmt* statement)
    : database_(&database), keepDatabase_(&database), statement_(statement) {}

SQLitePreparedStatement::~SQLitePreparedStatement() {
    // The pointer is still good here, since keepDatabase_ is released only after this body; it is
    // nil once finalize_ has run.
    if (database_)
        database_->forget(this);
    finalize_();
}

void SQLitePreparedStatement::finalize_() noexcept {
    // Its error, if any, was reported by the run that caused it.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    database_ = nullptr;
}

int32_t SQLitePreparedStatement::ParameterCount() const {
    return statement_ ? sqlite3_bind_parameter_count(statement_) : 0;
}

void SQLitePreparedStatement::Bind(int32_t index, const Value& value) {
    // Taken from keepDatabase_ because finalize_ sets database_ to nil, and the error must still
    // reach the database.
    auto* database = static_cast<SQLiteDatabase*>(keepDatabase_.get());
    database->clearError();
    if (!statement_) {
        database->setError(SQLITE_MISUSE, "the statement's database is closed");
        return;
    }
    if (index < 0 || index >= ParameterCount()) {
        database->setError(SQLITE_RANGE, "no parameter at that index");
        return;
    }
    // SQLite counts from 1: with two parameters, index 1 becomes position 2, and index 2 was
    // refused above.
    database->bindParameter(statement_, index + 1, value);
}

Ref<RecordSet> SQLitePreparedStatement::SQLSelect() {
    auto* database = static_cast<SQLiteDatabase*>(keepDatabase_.get());
    database->clearError();
    if (!statement_) {
        database->setError(SQLITE_MISUSE, "the statement's database is closed");
        return nullptr;
    }
    Ref<RecordSet> rows;
    return database->run(statement_, &rows) ? rows : nullptr;
}

void SQLitePreparedStatement::SQLExecute() {
    auto* database = static_cast<SQLiteDatabase*>(keepDatabase_.get());
    database->clearError();
    if (!statement_) {
        database->setError(SQLITE_MISUSE, "the statement's database is closed");
        return;
    }
    database->run(statement_, nullptr);
}

}  // namespace rt
