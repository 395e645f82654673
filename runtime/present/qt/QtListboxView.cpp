/*
 * Mirrors a list box in a tree view used as a flat table. Changes to rows, texts, selection and
 * scroll position are only noted as bits in pending_, and one queued catchUp applies them together
 * in the order they depend on: rows, layout, texts, selection, scrolling. Other properties are
 * applied at once. Column widths come from the design text and the viewport's width, so they are
 * worked out again whenever that width may have changed.
 */
#include "runtime/present/qt/QtListboxView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QScrollBar>
#include <QStringList>

#include "runtime/present/qt/QtListboxModel.h"
#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Listbox.h"

namespace rt::present {

QtListboxView::QtListboxView(QtPresenter& presenter, Listbox& list, QWidget* parent)
    : QTreeView(parent),
      QtControlView(presenter, list),
      model_(std::make_unique<QtListboxModel>(list)) {
    setModel(model_.get());
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Lets Qt measure one row for all of them, which keeps the layout of long lists cheap.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    // Scrolling by item makes the scroll bar's value a row number, which applyScrollPosition
    // relies on.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    // A stretched last section would override the width worked out for it in ColumnWidths.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Fixed stops dragging by the mouse only; resizeSection still sets the widths from code.
    header()->setSectionResizeMode(QHeaderView::Fixed);
}

QtListboxView::~QtListboxView() {
    // The model goes before the view's own parts: let the view forget it first.
    setModel(nullptr);
}

Listbox& QtListboxView::list() const {
    return static_cast<Listbox&>(control());
}

// Turns a text of comma-separated widths into pixels: plain numbers are pixels, percentages are
// shares of the whole width, and the remaining columns split what is left. "100,*,50%" in 400 px
// gives 100 and 200 to the outer columns, and the middle one gets the other 100. Parts beyond
// `columns` are ignored.
std::vector<int> QtListboxView::ColumnWidths(const QString& design, int columns, int width) {
    // -1 marks a column whose width is still open; the last loop replaces it with the share.
    std::vector<int> widths(static_cast<size_t>(std::max(columns, 0)), -1);
    const QStringList parts = design.split(QLatin1Char(','));
    int used = 0;
    int open = 0;
    double percentSoFar = 0;
    for (int c = 0; c < columns; ++c) {
        const QString part = c < parts.size() ? parts[c].trimmed() : QString();
        bool ok = false;
        int w = -1;
        if (part.endsWith(QLatin1Char('%'))) {
            const double percent = part.chopped(1).toDouble(&ok);
            if (ok && percent >= 0) {
                // Rounded at the running total, so that "25%,25%,50%" fills the width exactly.
                const int before = static_cast<int>(std::lround(width * percentSoFar / 100.0));
                percentSoFar += percent;
                w = static_cast<int>(std::lround(width * percentSoFar / 100.0)) - before;
            }
        } else if (!part.isEmpty() && part != QLatin1String("*")) {
            w = part.toInt(&ok);
        }
        // A missing, empty, unreadable or negative entry fails this test and is treated like "*".
        if (ok && w >= 0) {
            widths[static_cast<size_t>(c)] = w;
            used += w;
        } else {
            ++open;
        }
    }
    // Fixed widths that already exceed the view leave 0 for open columns. The division drops the
    // remainder: 100 px among three columns gives 33 each, and 1 px stays unused.
    const int share = open > 0 ? std::max(0, width - used) / open : 0;
    for (int& w : widths)
        if (w < 0)
            w = share;
    return widths;
}

bool QtListboxView::applyOwn(PropertyId property) {
    if (IsFontProperty(property)) {
        setFont(look::ResolveFont(list()));
        return true;
    }
    switch (property) {
        case PropertyId::Rows:
            defer(kRowsReplaced);
            break;
        case PropertyId::RowAdded:
            defer(kRowsAdded);
            break;
        case PropertyId::Cells:
            defer(kCellTexts);
            break;
        case PropertyId::Selection:
            defer(kSelection);
            break;
        case PropertyId::ScrollPosition:
            defer(kScrollPosition);
            break;
        case PropertyId::ColumnCount:
            // The model must take the new count first, because applyColumns sizes as many header
            // sections as the model reports.
            model_->takeColumns();
            applyHeadings();
            applyColumns();
            break;
        case PropertyId::ColumnWidths:
            applyColumns();
            break;
        case PropertyId::HasHeading:
        case PropertyId::Headings:
        case PropertyId::InitialValue:
            applyHeadings();
            break;
        case PropertyId::Border:
            setFrameShape(list().Border() ? QFrame::StyledPanel : QFrame::NoFrame);
            // The frame takes room from the viewport, so shares of its width change with the
            // border.
            applyColumns();
            break;
        case PropertyId::ScrollBarHorizontal:
        case PropertyId::ScrollBarVertical:
        case PropertyId::AutoHideScrollbars:
            applyScrollBars();
            break;
        case PropertyId::SelectionType:
            setSelectionMode(list().SelectionType() == 0 ? QAbstractItemView::SingleSelection
                                                         : QAbstractItemView::ExtendedSelection);
            break;
        case PropertyId::UseFocusRing:
        case PropertyId::HeadingIndex:
        case PropertyId::GridLinesHorizontal:
        case PropertyId::GridLinesVertical:
        case PropertyId::DefaultRowHeight:
        case PropertyId::ScrollWidth_:
        case PropertyId::Hierarchical:
        case PropertyId::EnableDrag:
        case PropertyId::EnableDragReorder:
        case PropertyId::RequiresSelection:
        case PropertyId::ColumnsResizable:
        case PropertyId::DataSource:
        case PropertyId::DataField:
            // Codes of a plain list without grid lines, drag or hierarchy.
            break;
        default:
            return false;
    }
    return true;
}

void QtListboxView::applyAllOwn() {
    setFrameShape(list().Border() ? QFrame::StyledPanel : QFrame::NoFrame);
    setSelectionMode(list().SelectionType() == 0 ? QAbstractItemView::SingleSelection
                                                 : QAbstractItemView::ExtendedSelection);
    setFont(look::ResolveFont(list()));
    applyScrollBars();
    model_->takeColumns();
    applyHeadings();
    // The rows the model has not been told of, every text in sight, the selection and the scroll
    // position; rows replaced earlier in this turn stay noted as such.
    pending_ |= kRowsAdded | kCellTexts | kSelection | kScrollPosition;
    // Runs at once instead of waiting for the event loop. A call queued earlier still arrives,
    // finds nothing pending and returns.
    catchUp();
    // Comes after the layout, which can show or hide the vertical scroll bar and so change the
    // width to divide.
    applyColumns();
}

// A loop that adds 1000 rows sets the same bit 1000 times but queues a single catchUp, which then
// inserts all the rows in one step.
void QtListboxView::defer(unsigned changes) {
    pending_ |= changes;
    if (catchUpQueued_)
        return;
    catchUpQueued_ = true;
    // Dropped with the widget if it goes first.
    QMetaObject::invokeMethod(
        this, [this] { catchUp(); }, Qt::QueuedConnection);
}

void QtListboxView::catchUp() {
    // Flag and bits are cleared before any work, so a change noted while this runs is kept and
    // queues a round of its own.
    catchUpQueued_ = false;
    const unsigned changes = std::exchange(pending_, 0u);
    if (changes == 0)
        return;
    const bool rowsChanged = (changes & (kRowsReplaced | kRowsAdded)) != 0;
    // When rows were both replaced and added, replacement wins: it takes over the whole list, the
    // added rows included.
    if (rowsChanged)
        model_->takeRows((changes & kRowsReplaced) != 0);
    // Once for every change gathered; the scroll bar's range is known only from here on.
    executeDelayedItemsLayout();
    // A new layout draws every row in sight anew; otherwise the rows in sight are the only ones
    // drawn, and the others are read when they come into sight.
    if ((changes & kCellTexts) && !rowsChanged && model_->rowCount() > 0) {
        const QModelIndex top = indexAt(QPoint(0, 0));
        // No row at the bottom edge means that the rows end above it, so the range runs to the
        // last row.
        const QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
        if (top.isValid())
            model_->cellsChanged(top.row(),
                                 bottom.isValid() ? bottom.row() : model_->rowCount() - 1);
    }
    // Replacing removes every row from the model, and Qt's selection goes with them, so it is set
    // again even if the model's own selection did not change.
    if (changes & (kSelection | kRowsReplaced))
        applySelection();
    if (changes & (kRowsReplaced | kRowsAdded | kCellTexts | kScrollPosition))
        applyScrollPosition();
}

void QtListboxView::applyColumns() {
    // Uses the model's count, which is at least 1 and matches the header's sections, rather than
    // the list's own number.
    const int columns = model_->columnCount();
    const std::vector<int> widths =
        ColumnWidths(look::ToQString(list().ColumnWidths()), columns, viewport()->width());
    for (int c = 0; c < columns; ++c) header()->resizeSection(c, widths[static_cast<size_t>(c)]);
}

void QtListboxView::applyHeadings() {
    setHeaderHidden(!list().HasHeading());
    model_->headingsChanged();
}

// The list's selection replaces the view's entirely. With rows 2, 3, 4 and 7 selected, the ranges
// are 2 to 4 and 7 to 7; with none selected, the empty selection clears what was there.
void QtListboxView::applySelection() {
    // Runs of selected rows become one range each.
    QItemSelection selection;
    const int rows = model_->rowCount();
    const int lastColumn = model_->columnCount() - 1;
    for (int r = 0; r < rows; ++r) {
        if (!list().Selected(r))
            continue;
        const int first = r;
        while (r + 1 < rows && list().Selected(r + 1)) ++r;
        selection.select(model_->index(first, 0), model_->index(r, lastColumn));
    }
    selectionModel()->select(selection,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void QtListboxView::applyScrollPosition() {
    // Qt postpones layouts, and setValue clamps to the current range; without this a position in
    // newly added rows would be cut to the old end.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(list().ScrollPosition());
}

void QtListboxView::applyScrollBars() {
    // An unwanted bar stays off whatever AutoHideScrollbars says; that property only decides
    // whether a wanted bar hides while everything fits.
    auto policy = [&](bool wanted) {
        if (!wanted)
            return Qt::ScrollBarAlwaysOff;
        return list().AutoHideScrollbars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    setVerticalScrollBarPolicy(policy(list().ScrollBarVertical()));
    setHorizontalScrollBarPolicy(policy(list().ScrollBarHorizontal()));
}

bool QtListboxView::event(QEvent* event) {
    // Checked before the base class, which would otherwise use Tab for Qt's own focus chain.
    if (handleTabKey(event))
        return true;
    return QTreeView::event(event);
}

void QtListboxView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    reportFocusIn(event);
}

void QtListboxView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // Qt also sends this event when a scroll bar appears and narrows the viewport, so percentages
    // and open columns follow that as well.
    applyColumns();
}

void QtListboxView::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    // While the view was hidden, its width and scroll range may not have been final, so widths and
    // position are applied once more, the widths first.
    applyColumns();
    applyScrollPosition();
}

}  // namespace rt::present
