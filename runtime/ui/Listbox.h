#pragma once

#include <cstdint>
#include <vector>

#include "runtime/ui/RectControl.h"
#include "runtime/ui/TextStyle.h"

namespace rt {

// A list of rows of text cells with optional column headings. Rows and columns count from 0.
//
// Changes to the rows are told to the presenter by what they touched (PropertyId's last group:
// Headings, Rows, RowAdded, Cells, Selection, ScrollPosition), so that it can mirror a long list in
// time proportional to the change.
class Listbox : public RectControl, public TextStyle {
  public:
    static ClassTable& Class();  // "Listbox"

    Listbox();

    bool Border() const { return border_; }
    void setBorder(bool v) { setProperty<&Listbox::border_>(*this, v); }
    // At least 1; a row keeps the cells it has, cells beyond the count are not shown.
    int32_t ColumnCount() const { return columnCount_; }
    void setColumnCount(int32_t v);
    // Widths separated by commas, as pixels or percentages ("8%,40%,22%,30%"); empty: equal.
    String ColumnWidths() const { return columnWidths_; }
    void setColumnWidths(const String& v) { setProperty<&Listbox::columnWidths_>(*this, v); }
    bool HasHeading() const { return hasHeading_; }
    void setHasHeading(bool v);
    bool UseFocusRing() const { return useFocusRing_; }
    void setUseFocusRing(bool v) { setProperty<&Listbox::useFocusRing_>(*this, v); }
    // With HasHeading, its first line, split at tabs, gives the column headings; without, each
    // line is an initial row. Setting it replaces the headings (or the rows).
    String InitialValue() const { return initialValue_; }
    void setInitialValue(const String& v);
    int32_t HeadingIndex() const { return headingIndex_; }
    void setHeadingIndex(int32_t v) { setProperty<&Listbox::headingIndex_>(*this, v); }
    bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
    void setScrollBarHorizontal(bool v) { setProperty<&Listbox::scrollBarHorizontal_>(*this, v); }
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void setScrollBarVertical(bool v) { setProperty<&Listbox::scrollBarVertical_>(*this, v); }
    int32_t GridLinesHorizontal() const { return gridLinesHorizontal_; }
    void setGridLinesHorizontal(int32_t v) {
        setProperty<&Listbox::gridLinesHorizontal_>(*this, v);
    }
    int32_t GridLinesVertical() const { return gridLinesVertical_; }
    void setGridLinesVertical(int32_t v) { setProperty<&Listbox::gridLinesVertical_>(*this, v); }
    int32_t DefaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int32_t v) { setProperty<&Listbox::defaultRowHeight_>(*this, v); }
    // "_ScrollWidth" in design lists.
    int32_t ScrollWidth_() const { return scrollWidth_; }
    void setScrollWidth_(int32_t v) { setProperty<&Listbox::scrollWidth_>(*this, v); }
    bool Hierarchical() const { return hierarchical_; }
    void setHierarchical(bool v) { setProperty<&Listbox::hierarchical_>(*this, v); }
    bool EnableDrag() const { return enableDrag_; }
    void setEnableDrag(bool v) { setProperty<&Listbox::enableDrag_>(*this, v); }
    bool EnableDragReorder() const { return enableDragReorder_; }
    void setEnableDragReorder(bool v) { setProperty<&Listbox::enableDragReorder_>(*this, v); }
    bool RequiresSelection() const { return requiresSelection_; }
    void setRequiresSelection(bool v) { setProperty<&Listbox::requiresSelection_>(*this, v); }
    // 0: one row at a time (selecting a row deselects the others); 1: several.
    int32_t SelectionType() const { return selectionType_; }
    void setSelectionType(int32_t v) { setProperty<&Listbox::selectionType_>(*this, v); }
    bool ColumnsResizable() const { return columnsResizable_; }
    void setColumnsResizable(bool v) { setProperty<&Listbox::columnsResizable_>(*this, v); }
    bool AutoHideScrollbars() const { return autoHideScrollbars_; }
    void setAutoHideScrollbars(bool v) { setProperty<&Listbox::autoHideScrollbars_>(*this, v); }
    String DataSource() const { return dataSource_; }
    void setDataSource(const String& v) { setProperty<&Listbox::dataSource_>(*this, v); }
    String DataField() const { return dataField_; }
    void setDataField(const String& v) { setProperty<&Listbox::dataField_>(*this, v); }

    // Rows.
    void AddRow(const String& firstCell);  // a new last row; its other cells are empty
    // A new last row holding `cells` from column 0 on: what AddRow and a setCell for each further
    // cell leave, told to the presenter as the one change it is.
    void AddRow(std::vector<String> cells);
    int32_t ListCount() const { return static_cast<int32_t>(rows_.size()); }
    int32_t LastIndex() const { return lastIndex_; }  // the row AddRow added last; -1 before
    // Cells beyond a row's end read as empty and grow the row when set; a row outside 0 to
    // ListCount - 1 or a negative column raises OutOfBoundsException.
    String Cell(int32_t row, int32_t column) const;
    void setCell(int32_t row, int32_t column, const String& v);
    void DeleteAllRows();                  // the headings stay
    String Heading(int32_t column) const;  // empty when the column has none

    // Selection. A row outside the list reads as not selected and selecting it changes nothing,
    // so an earlier selection stays.
    bool Selected(int32_t row) const;
    void setSelected(int32_t row, bool selected);
    int32_t ListIndex() const;  // the first selected row, -1 when none

    // The row shown at the top; kept between 0 and ListCount - 1 (0 for an empty list).
    int32_t ScrollPosition() const { return scrollPosition_; }
    void setScrollPosition(int32_t v);

    bool acceptsFocus_() const override { return true; }

  private:
    struct Row {
        std::vector<String> cells;
        bool selected = false;
    };
    bool rowInList(int32_t row) const { return row >= 0 && row < ListCount(); }

    bool border_ = true;
    int32_t columnCount_ = 1;
    String columnWidths_;
    bool hasHeading_ = false;
    bool useFocusRing_ = true;
    String initialValue_;
    int32_t headingIndex_ = -1;
    bool scrollBarHorizontal_ = false;
    bool scrollBarVertical_ = true;
    int32_t gridLinesHorizontal_ = 0;
    int32_t gridLinesVertical_ = 0;
    int32_t defaultRowHeight_ = -1;
    int32_t scrollWidth_ = -1;
    bool hierarchical_ = false;
    bool enableDrag_ = false;
    bool enableDragReorder_ = false;
    bool requiresSelection_ = false;
    int32_t selectionType_ = 0;
    bool columnsResizable_ = false;
    bool autoHideScrollbars_ = true;
    String dataSource_;
    String dataField_;

    std::vector<String> headings_;
    std::vector<Row> rows_;
    int32_t lastIndex_ = -1;
    int32_t scrollPosition_ = 0;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Border, "Border", &Listbox::border_),
        declare(PropertyId::ColumnCount, "ColumnCount", &Listbox::columnCount_,
                &Listbox::setColumnCount),
        declare(PropertyId::ColumnWidths, "ColumnWidths", &Listbox::columnWidths_),
        declare(PropertyId::HasHeading, "HasHeading", &Listbox::hasHeading_,
                &Listbox::setHasHeading),
        declare(PropertyId::UseFocusRing, "UseFocusRing", &Listbox::useFocusRing_),
        declare(PropertyId::InitialValue, "InitialValue", &Listbox::initialValue_,
                &Listbox::setInitialValue),
        declare(PropertyId::HeadingIndex, "HeadingIndex", &Listbox::headingIndex_),
        declare(PropertyId::ScrollBarHorizontal, "ScrollBarHorizontal",
                &Listbox::scrollBarHorizontal_),
        declare(PropertyId::ScrollBarVertical, "ScrollBarVertical", &Listbox::scrollBarVertical_),
        declare(PropertyId::GridLinesHorizontal, "GridLinesHorizontal",
                &Listbox::gridLinesHorizontal_),
        declare(PropertyId::GridLinesVertical, "GridLinesVertical", &Listbox::gridLinesVertical_),
        declare(PropertyId::DefaultRowHeight, "DefaultRowHeight", &Listbox::defaultRowHeight_),
        declare(PropertyId::ScrollWidth_, "_ScrollWidth", &Listbox::scrollWidth_),
        declare(PropertyId::Hierarchical, "Hierarchical", &Listbox::hierarchical_),
        declare(PropertyId::EnableDrag, "EnableDrag", &Listbox::enableDrag_),
        declare(PropertyId::EnableDragReorder, "EnableDragReorder", &Listbox::enableDragReorder_),
        declare(PropertyId::RequiresSelection, "RequiresSelection", &Listbox::requiresSelection_),
        declare(PropertyId::SelectionType, "SelectionType", &Listbox::selectionType_),
        declare(PropertyId::ColumnsResizable, "ColumnsResizable", &Listbox::columnsResizable_),
        declare(PropertyId::AutoHideScrollbars, "AutoHideScrollbars",
                &Listbox::autoHideScrollbars_),
        declare(PropertyId::DataSource, "DataSource", &Listbox::dataSource_),
        declare(PropertyId::DataField, "DataField", &Listbox::dataField_),
    };
};

}  // namespace rt
