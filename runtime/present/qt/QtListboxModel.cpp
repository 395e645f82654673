/*
 * Presents a list box's rows to Qt while keeping only the row and column counts last announced.
 * The list changes first; the take functions then compare its counts with the stored ones and
 * announce the difference. Between those two moments the counts may disagree, so data() checks the
 * row against the list itself.
 */
#include "runtime/present/qt/QtListboxModel.h"

#include <algorithm>

#include "runtime/present/qt/QtLook.h"
#include "runtime/ui/Listbox.h"

namespace rt::present {

QtListboxModel::QtListboxModel(const Listbox& list) : list_(list) {}

int QtListboxModel::rowCount(const QModelIndex& parent) const {
    // In a flat table only the invalid root index has rows; a valid parent is a cell and has none.
    return parent.isValid() ? 0 : rows_;
}

int QtListboxModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant QtListboxModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (!index.isValid() || index.row() >= list_.ListCount())
        return QVariant();
    return look::ToQString(list_.Cell(index.row(), index.column()));
}

QVariant QtListboxModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A column without a heading shows none, not its number.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return look::ToQString(list_.Heading(section));
}

Qt::ItemFlags QtListboxModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Rows of a plain list: the view need not look for children, nor keep expanded states.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// With 5 rows announced and 8 in the list, a plain call inserts rows 5 to 7. With `replaced`, rows
// 0 to 4 are removed first and 0 to 7 inserted, so even an unchanged count renews every row.
void QtListboxModel::takeRows(bool replaced) {
    // Removing and inserting rows, rather than resetting the model, keeps the header's sections
    // and their widths.
    if (replaced && rows_ > 0) {
        beginRemoveRows(QModelIndex(), 0, rows_ - 1);
        rows_ = 0;
        endRemoveRows();
    }
    const int now = list_.ListCount();
    if (now > rows_) {
        // The stored count must change between the begin and end calls, since views read
        // rowCount() again when the end call signals them.
        beginInsertRows(QModelIndex(), rows_, now - 1);
        rows_ = now;
        endInsertRows();
    } else if (now < rows_) {
        beginRemoveRows(QModelIndex(), now, rows_ - 1);
        rows_ = now;
        endRemoveRows();
    }
}

void QtListboxModel::takeColumns() {
    // At least one column is kept, so that the last column's index, columns_ - 1, is always valid
    // in the signals below.
    const int now = std::max(1, static_cast<int>(list_.ColumnCount()));
    if (now > columns_) {
        beginInsertColumns(QModelIndex(), columns_, now - 1);
        columns_ = now;
        endInsertColumns();
    } else if (now < columns_) {
        beginRemoveColumns(QModelIndex(), now, columns_ - 1);
        columns_ = now;
        endRemoveColumns();
    }
}

void QtListboxModel::cellsChanged(int first, int last) {
    // The range is cut to the announced rows: with 10 rows, -2 to 50 becomes 0 to 9. With no rows,
    // last becomes -1 and nothing is sent.
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, columns_ - 1), {Qt::DisplayRole});
}

void QtListboxModel::headingsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
}

}  // namespace rt::present
