#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/db/DatabaseCursorField.h"

namespace rt {

// The rows of one SELECT, read into memory when the query ran, so no statement stays open and
// the set outlives its database. The cursor starts on the first row; EOF_() is true when it has
// moved past the last row (or there is none), BOF() when it has moved before the first (or
// there is none).
class RecordSet : public Object {
  public:
    using Cell = FieldValue;
    // `cells` holds the rows one after the other, one cell per column name each.
    RecordSet(std::vector<String> columnNames, std::vector<Cell> cells);

    int32_t RecordCount() const { return static_cast<int32_t>(rowCount_); }
    int32_t FieldCount() const { return static_cast<int32_t>(names_.size()); }

    void MoveFirst();
    void MoveLast();
    void MoveNext();      // past the last row: EOF
    void MovePrevious();  // before the first row: BOF
    // EOF is the C library's macro, so the end test takes a trailing underscore.
    bool EOF_() const;
    bool BOF() const;

    // The column of the current row by name (without ASCII case) or by 1-based position. Nil when
    // there is no such column or no current row (EOF_, BOF, closed), so a use raises
    // NilObjectException.
    Ref<DatabaseCursorField> Field(const String& name) const;
    Ref<DatabaseCursorField> IdxField(int32_t position) const;

    // Drops the rows; the set is then empty.
    void Close();

  private:
    std::vector<String> names_;
    std::vector<Cell> cells_;  // row after row, FieldCount() cells each
    int64_t rowCount_ = 0;
    int64_t position_ = 0;  // -1 before the first row, RecordCount() past the last
};

// The name the platform's callers use for a record set.
using DatabaseCursor = RecordSet;

}  // namespace rt
