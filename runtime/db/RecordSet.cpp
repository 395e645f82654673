/*
 * Walks a cursor over rows held in one flat vector of cells. The moves only change position_,
 * which stays between -1 and rowCount_; a lookup goes from name to position to cell and returns a
 * new field object, which later moves or Close do not affect.
 */
#include "runtime/db/RecordSet.h"

#include <utility>

#include "runtime/core/Text.h"

namespace rt {

// names_ and cells_ are declared before rowCount_, so they are already filled when the count is
// worked out; with no columns the division is skipped.
RecordSet::RecordSet(std::vector<String> columnNames, std::vector<Cell> cells)
    : names_(std::move(columnNames)),
      cells_(std::move(cells)),
      rowCount_(names_.empty() ? 0 : static_cast<int64_t>(cells_.size() / names_.size())) {}

void RecordSet::MoveFirst() {
    position_ = 0;
}

void RecordSet::MoveLast() {
    position_ = rowCount_ == 0 ? 0 : rowCount_ - 1;
}

void RecordSet::MoveNext() {
    if (position_ < rowCount_)
        ++position_;
}

void RecordSet::MovePrevious() {
    if (position_ >= 0)
        --position_;
}

bool RecordSet::EOF_() const {
    return rowCount_ == 0 || position_ >= rowCount_;
}

bool RecordSet::BOF() const {
    return rowCount_ == 0 || position_ < 0;
}

Ref<DatabaseCursorField> RecordSet::IdxField(int32_t position) const {
    if (EOF_() || BOF() || position < 1 || position > FieldCount())
        return nullptr;
    const size_t column = static_cast<size_t>(position - 1);
    // With 3 columns, position_ 2 and position 2, the index is 2 * 3 + 1 = 7.
    const size_t at = static_cast<size_t>(position_) * names_.size() + column;
    return make<DatabaseCursorField>(names_[column], cells_[at]);
}

Ref<DatabaseCursorField> RecordSet::Field(const String& name) const {
    // The first column of that name, as SQL itself resolves a duplicated result name.
    for (size_t i = 0; i < names_.size(); ++i) {
        if (RuntimeStringCompare(names_[i], name) == 0)
            return IdxField(static_cast<int32_t>(i + 1));
    }
    return nullptr;
}

void RecordSet::Close() {
    cells_.clear();
    cells_.shrink_to_fit();
    rowCount_ = 0;
    position_ = 0;
}

}  // namespace rt
