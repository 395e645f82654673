#pragma once

#include <cstdint>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/core/Value.h"
#include "runtime/db/RecordSet.h"

struct sqlite3_stmt;

namespace rt {

class SQLiteDatabase;

// One compiled statement of a database, made by SQLiteDatabase::Prepare. Values reach it only
// through Bind, never through the statement text. Errors are reported on the database (Error,
// ErrorMessage, ErrorCode). Once the database is closed the statement is dead: every call sets the
// database's error and does nothing.
class SQLitePreparedStatement : public Object {
  public:
    SQLitePreparedStatement(SQLiteDatabase& database, sqlite3_stmt* statement);  // use Prepare
    ~SQLitePreparedStatement() override;

    // Binds the parameter at 0-based `index` (the first "?" of the text is 0). int32_t and bool
    // bind as integers, double as a real, String as text (exact bytes), nil as NULL, a Date as its
    // SQLDateTime text; anything else, or an index out of range, sets the database's error.
    // Bindings stay until bound again, across runs.
    void Bind(int32_t index, const Value& value);

    // Runs the statement with the current bindings: every row read into a record set (nil on
    // error), or to its end for a statement without rows.
    Ref<RecordSet> SQLSelect();
    void SQLExecute();

    int32_t ParameterCount() const;

  private:
    friend class SQLiteDatabase;
    void finalize_() noexcept;  // the database closes

    SQLiteDatabase* database_;  // nil once the database has closed
    Ref<Object> keepDatabase_;  // the database outlives its statements
    sqlite3_stmt* statement_;
};

}  // namespace rt
