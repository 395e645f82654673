/*
 * Stores a list box's rows, headings, selection and scroll position, and tells the presenter which
 * of them each change touched. Initial text is cut into lines and then into cells at tabs, and
 * hasHeading_ decides whether it feeds the headings or the rows. Rows may differ in length and
 * need not match the column count, so cell access checks each row's own size. Selection is kept as
 * a flag in each row, so it goes when the row does.
 */
#include "runtime/ui/Listbox.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

namespace {

// Gives one part more than there are separators, keeping empty ones: "a", tab, tab, "b" gives "a",
// "" and "b", and empty text gives one empty part.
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

// Accepts CR, LF or CR LF as a line end. Blank lines inside the text are kept, but a final line
// end adds no extra line, and empty text gives none. The results are views into the text, which
// must outlive them.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        result.push_back(text.substr(start, end - start));
        start = end + 1;
        // Takes CR LF as one break: in "a\r\nb" end is 1 and start is 2, so start moves on to 3,
        // where "b" begins.
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return result;
}

}  // namespace

ClassTable& Listbox::Class() {
    static ClassTable& table = defineClass("Listbox", &RectControl::Class(), factoryOf<Listbox>(),
                                           designEntries(kProperties, TextStyle::kProperties));
    return table;
}

Listbox::Listbox() {
    setClassTable(&Class());
}

void Listbox::setColumnCount(int32_t v) {
    setProperty<&Listbox::columnCount_>(*this, std::max(1, v));
}
void Listbox::setHasHeading(bool v) {
    setProperty<&Listbox::hasHeading_>(*this, v);
    setInitialValue(initialValue_);  // the same text now means headings (or rows)
}

void Listbox::setInitialValue(const String& v) {
    setProperty<&Listbox::initialValue_>(*this, v);
    std::vector<std::string_view> all = lines(v.view());
    // With headings only the first line counts and the rows stay untouched.
    if (hasHeading_) {
        headings_ = all.empty() ? std::vector<String>{} : splitAt(all.front(), '\t');
        notifyChanged(*this, PropertyId::Headings);
        return;
    }
    headings_.clear();
    notifyChanged(*this, PropertyId::Headings);
    // Empty text keeps the rows already there, so switching headings off with no initial value
    // does not lose added rows.
    if (all.empty())
        return;
    rows_.clear();
    for (std::string_view line : all) rows_.push_back(Row{splitAt(line, '\t')});
    lastIndex_ = ListCount() - 1;
    notifyChanged(*this, PropertyId::Rows);
}

void Listbox::AddRow(const String& firstCell) {
    // Room for every column at once: rows are mostly filled cell by cell right after.
    Row row;
    row.cells.reserve(static_cast<size_t>(columnCount_));
    row.cells.push_back(firstCell);
    rows_.push_back(std::move(row));
    lastIndex_ = ListCount() - 1;
    notifyChanged(*this, PropertyId::RowAdded);
}

void Listbox::AddRow(std::vector<String> cells) {
    rows_.push_back(Row{std::move(cells)});
    lastIndex_ = ListCount() - 1;
    notifyChanged(*this, PropertyId::RowAdded);
}

String Listbox::Cell(int32_t row, int32_t column) const {
    if (!rowInList(row) || column < 0)
        RaiseOutOfBoundsException("list box cell " + std::to_string(row) + ", " +
                                  std::to_string(column));
    const auto& cells = rows_[static_cast<size_t>(row)].cells;
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)]
                                                      : String();
}

// The column is not checked against columnCount_. Setting column 3 in a row of one cell grows it
// to four, with cells 1 and 2 empty.
void Listbox::setCell(int32_t row, int32_t column, const String& v) {
    if (!rowInList(row) || column < 0)
        RaiseOutOfBoundsException("list box cell " + std::to_string(row) + ", " +
                                  std::to_string(column));
    auto& cells = rows_[static_cast<size_t>(row)].cells;
    if (static_cast<size_t>(column) >= cells.size())
        cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = v;
    notifyChanged(*this, PropertyId::Cells);
}

void Listbox::DeleteAllRows() {
    rows_.clear();
    lastIndex_ = -1;
    scrollPosition_ = 0;
    notifyChanged(*this, PropertyId::Rows);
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
    // In single selection the old choice is cleared first. Deselecting changes only the given row.
    if (selected && selectionType_ == 0)
        for (Row& r : rows_) r.selected = false;
    rows_[static_cast<size_t>(row)].selected = selected;
    notifyChanged(*this, PropertyId::Selection);
}

int32_t Listbox::ListIndex() const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].selected)
            return static_cast<int32_t>(i);
    return -1;
}

void Listbox::setScrollPosition(int32_t v) {
    // The inner max keeps the upper bound from falling to -1 for an empty list, which std::clamp
    // does not allow. With 5 rows, 9 becomes 4.
    scrollPosition_ = std::clamp(v, 0, std::max(0, ListCount() - 1));
    notifyChanged(*this, PropertyId::ScrollPosition);
}

}  // namespace rt
