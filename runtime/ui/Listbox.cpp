#include "runtime/ui/Listbox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

namespace {

std::vector<String> splitAt(std::string_view text, char separator) {
    std::vector<String> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return result;
}

}  // namespace

ClassTable& Listbox::Class() {
    static ClassTable& table =
        defineClass("Listbox", &RectControl::Class(), factoryOf<Listbox>(),
                    withTextStyle({
                        propertyOf("Border", &Listbox::setBorder),
                        propertyOf("ColumnCount", &Listbox::setColumnCount),
                        propertyOf("ColumnWidths", &Listbox::setColumnWidths),
                        propertyOf("HasHeading", &Listbox::setHasHeading),
                        propertyOf("UseFocusRing", &Listbox::setUseFocusRing),
                        propertyOf("InitialValue", &Listbox::setInitialValue),
                        propertyOf("HeadingIndex", &Listbox::setHeadingIndex),
                        propertyOf("ScrollBarHorizontal", &Listbox::setScrollBarHorizontal),
                        propertyOf("ScrollBarVertical", &Listbox::setScrollBarVertical),
                        propertyOf("GridLinesHorizontal", &Listbox::setGridLinesHorizontal),
                        propertyOf("GridLinesVertical", &Listbox::setGridLinesVertical),
                        propertyOf("DefaultRowHeight", &Listbox::setDefaultRowHeight),
                        propertyOf("_ScrollWidth", &Listbox::setScrollWidth_),
                        propertyOf("Hierarchical", &Listbox::setHierarchical),
                        propertyOf("EnableDrag", &Listbox::setEnableDrag),
                        propertyOf("EnableDragReorder", &Listbox::setEnableDragReorder),
                        propertyOf("RequiresSelection", &Listbox::setRequiresSelection),
                        propertyOf("SelectionType", &Listbox::setSelectionType),
                        propertyOf("ColumnsResizable", &Listbox::setColumnsResizable),
                        propertyOf("AutoHideScrollbars", &Listbox::setAutoHideScrollbars),
                        propertyOf("DataSource", &Listbox::setDataSource),
                        propertyOf("DataField", &Listbox::setDataField),
                    }));
    return table;
}

Listbox::Listbox() {
    setClassTable(&Class());
}

void Listbox::setBorder(bool v) {
    border_ = v;
    changed("Border");
}
void Listbox::setColumnCount(int32_t v) {
    columnCount_ = std::max(1, v);
    changed("ColumnCount");
}
void Listbox::setColumnWidths(const String& v) {
    columnWidths_ = v;
    changed("ColumnWidths");
}
void Listbox::setHasHeading(bool v) {
    hasHeading_ = v;
    changed("HasHeading");
    setInitialValue(initialValue_);  // the same text now means headings (or rows)
}
void Listbox::setUseFocusRing(bool v) {
    useFocusRing_ = v;
    changed("UseFocusRing");
}

void Listbox::setInitialValue(const String& v) {
    initialValue_ = v;
    changed("InitialValue");
    std::vector<std::string_view> all = lines(v.view());
    if (hasHeading_) {
        headings_ = all.empty() ? std::vector<String>{} : splitAt(all.front(), '\t');
        changed("Headings");
        return;
    }
    headings_.clear();
    changed("Headings");
    if (all.empty())
        return;
    rows_.clear();
    for (std::string_view line : all) rows_.push_back(Row{splitAt(line, '\t')});
    lastIndex_ = ListCount() - 1;
    changed("Rows");
}

void Listbox::setHeadingIndex(int32_t v) {
    headingIndex_ = v;
    changed("HeadingIndex");
}
void Listbox::setScrollBarHorizontal(bool v) {
    scrollBarHorizontal_ = v;
    changed("ScrollBarHorizontal");
}
void Listbox::setScrollBarVertical(bool v) {
    scrollBarVertical_ = v;
    changed("ScrollBarVertical");
}
void Listbox::setGridLinesHorizontal(int32_t v) {
    gridLinesHorizontal_ = v;
    changed("GridLinesHorizontal");
}
void Listbox::setGridLinesVertical(int32_t v) {
    gridLinesVertical_ = v;
    changed("GridLinesVertical");
}
void Listbox::setDefaultRowHeight(int32_t v) {
    defaultRowHeight_ = v;
    changed("DefaultRowHeight");
}
void Listbox::setScrollWidth_(int32_t v) {
    scrollWidth_ = v;
    changed("_ScrollWidth");
}
void Listbox::setHierarchical(bool v) {
    hierarchical_ = v;
    changed("Hierarchical");
}
void Listbox::setEnableDrag(bool v) {
    enableDrag_ = v;
    changed("EnableDrag");
}
void Listbox::setEnableDragReorder(bool v) {
    enableDragReorder_ = v;
    changed("EnableDragReorder");
}
void Listbox::setRequiresSelection(bool v) {
    requiresSelection_ = v;
    changed("RequiresSelection");
}
void Listbox::setSelectionType(int32_t v) {
    selectionType_ = v;
    changed("SelectionType");
}
void Listbox::setColumnsResizable(bool v) {
    columnsResizable_ = v;
    changed("ColumnsResizable");
}
void Listbox::setAutoHideScrollbars(bool v) {
    autoHideScrollbars_ = v;
    changed("AutoHideScrollbars");
}
void Listbox::setDataSource(const String& v) {
    dataSource_ = v;
    changed("DataSource");
}
void Listbox::setDataField(const String& v) {
    dataField_ = v;
    changed("DataField");
}

void Listbox::AddRow(const String& firstCell) {
    // Room for every column at once: rows are mostly filled cell by cell right after.
    Row row;
    row.cells.reserve(static_cast<size_t>(columnCount_));
    row.cells.push_back(firstCell);
    rows_.push_back(std::move(row));
    lastIndex_ = ListCount() - 1;
    changed("RowAdded");
}

String Listbox::Cell(int32_t row, int32_t column) const {
    if (!rowInList(row) || column < 0)
        RaiseOutOfBoundsException("list box cell " + std::to_string(row) + ", " +
                                  std::to_string(column));
    const auto& cells = rows_[static_cast<size_t>(row)].cells;
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)]
                                                      : String();
}

void Listbox::setCell(int32_t row, int32_t column, const String& v) {
    if (!rowInList(row) || column < 0)
        RaiseOutOfBoundsException("list box cell " + std::to_string(row) + ", " +
                                  std::to_string(column));
    auto& cells = rows_[static_cast<size_t>(row)].cells;
    if (static_cast<size_t>(column) >= cells.size())
        cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = v;
    changed("Cells");
}

void Listbox::DeleteAllRows() {
    rows_.clear();
    lastIndex_ = -1;
    scrollPosition_ = 0;
    changed("Rows");
}

String Listbox::Heading(int32_t column) const {
    if (column < 0 || static_cast<size_t>(column) >= headings_.size())
        return String();
    return headings_[static_cast<size_t>(column)];
}

bool Listbox::Selected(int32_t row) const {
    return rowInList(row) && rows_[static_cast<size_t>(row)].selected;
}

void Listbox::setSelected(int32_t row, bool selected) {
    if (!rowInList(row))
        return;
    if (selected && selectionType_ == 0)
        for (Row& r : rows_) r.selected = false;
    rows_[static_cast<size_t>(row)].selected = selected;
    changed("Selection");
}

int32_t Listbox::ListIndex() const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].selected)
            return static_cast<int32_t>(i);
    return -1;
}

void Listbox::setListIndex(int32_t row) {
    if (row != -1 && !rowInList(row))
        return;
    for (Row& r : rows_) r.selected = false;
    if (row >= 0)
        rows_[static_cast<size_t>(row)].selected = true;
    changed("Selection");
}

void Listbox::setScrollPosition(int32_t v) {
    scrollPosition_ = std::clamp(v, 0, std::max(0, ListCount() - 1));
    changed("ScrollPosition");
}

}  // namespace rt
