#include "runtime/db/RecordSet.h"

#include <utility>

#include "runtime/core/Text.h"

namespace rt {

RecordSet::RecordSet(std::vector<String> columnNames, std::vector<std::vector<Cell>> rows)
    : names_(std::move(columnNames)), rows_(std::move(rows)) {}

void RecordSet::MoveFirst() {
    position_ = 0;
}

void RecordSet::MoveLast() {
    position_ = rows_.empty() ? 0 : static_cast<int64_t>(rows_.size()) - 1;
}

void RecordSet::MoveNext() {
    if (position_ < static_cast<int64_t>(rows_.size()))
        ++position_;
}

void RecordSet::MovePrevious() {
    if (position_ >= 0)
        --position_;
}

bool RecordSet::EOF_() const {
    return rows_.empty() || position_ >= static_cast<int64_t>(rows_.size());
}

bool RecordSet::BOF() const {
    return rows_.empty() || position_ < 0;
}

Ref<DatabaseCursorField> RecordSet::IdxField(int32_t position) const {
    if (EOF_() || BOF() || position < 1 || position > FieldCount())
        return nullptr;
    const Cell& cell = rows_[static_cast<size_t>(position_)][static_cast<size_t>(position - 1)];
    return make<DatabaseCursorField>(names_[static_cast<size_t>(position - 1)], cell.value,
                                     cell.text);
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
    rows_.clear();
    position_ = 0;
}

}  // namespace rt
