#include "runtime/present/qt/QtListboxView.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStringList>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Listbox.h"

namespace rt::present {

QtListboxView::QtListboxView(QtPresenter& presenter, Listbox& list, QWidget* parent)
    : QTreeWidget(parent), QtControlView(presenter, list) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
}

Listbox& QtListboxView::list() const {
    return static_cast<Listbox&>(control());
}

std::vector<int> QtListboxView::ColumnWidths(const QString& design, int columns, int width) {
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
        if (ok && w >= 0) {
            widths[static_cast<size_t>(c)] = w;
            used += w;
        } else {
            ++open;
        }
    }
    const int share = open > 0 ? std::max(0, width - used) / open : 0;
    for (int& w : widths)
        if (w < 0)
            w = share;
    return widths;
}

bool QtListboxView::applyOwn(std::string_view property) {
    if (property == "Cells") {
        applyRows();
        applySelection();
        applyScrollPosition();
    } else if (property == "Selection") {
        applySelection();
    } else if (property == "ScrollPosition") {
        applyScrollPosition();
    } else if (property == "ColumnCount") {
        applyHeadings();
        applyRows();
        applyColumns();
    } else if (property == "ColumnWidths") {
        applyColumns();
    } else if (property == "HasHeading" || property == "Headings" || property == "InitialValue") {
        applyHeadings();
    } else if (property == "Border") {
        setFrameShape(list().Border() ? QFrame::StyledPanel : QFrame::NoFrame);
        applyColumns();
    } else if (property == "ScrollBarHorizontal" || property == "ScrollBarVertical" ||
               property == "AutoHideScrollbars") {
        applyScrollBars();
    } else if (property == "SelectionType") {
        setSelectionMode(list().SelectionType() == 0 ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    } else if (property == "TextFont" || property == "TextSize" || property == "TextUnit" ||
               property == "Bold" || property == "Italic" || property == "Underline") {
        setFont(look::ResolveFont(list()));
    } else if (property == "UseFocusRing" || property == "HeadingIndex" ||
               property == "GridLinesHorizontal" || property == "GridLinesVertical" ||
               property == "DefaultRowHeight" || property == "_ScrollWidth" ||
               property == "Hierarchical" || property == "EnableDrag" ||
               property == "EnableDragReorder" || property == "RequiresSelection" ||
               property == "ColumnsResizable" || property == "DataSource" ||
               property == "DataField") {
        // Codes of a plain list without grid lines, drag or hierarchy.
    } else {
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
    applyHeadings();
    applyRows();
    applyColumns();
    applySelection();
    applyScrollPosition();
}

void QtListboxView::applyColumns() {
    const int columns = std::max(1, static_cast<int>(list().ColumnCount()));
    const std::vector<int> widths =
        ColumnWidths(look::ToQString(list().ColumnWidths()), columns, viewport()->width());
    for (int c = 0; c < columns; ++c) header()->resizeSection(c, widths[static_cast<size_t>(c)]);
}

void QtListboxView::applyHeadings() {
    const int columns = std::max(1, static_cast<int>(list().ColumnCount()));
    setColumnCount(columns);
    setHeaderHidden(!list().HasHeading());
    QStringList labels;
    for (int c = 0; c < columns; ++c) labels << look::ToQString(list().Heading(c));
    setHeaderLabels(labels);
}

void QtListboxView::applyRows() {
    const int rows = list().ListCount();
    const int columns = columnCount();
    while (topLevelItemCount() > rows)
        std::unique_ptr<QTreeWidgetItem> gone(takeTopLevelItem(topLevelItemCount() - 1));
    while (topLevelItemCount() < rows) addTopLevelItem(new QTreeWidgetItem());
    for (int r = 0; r < rows; ++r) {
        QTreeWidgetItem* item = topLevelItem(r);
        for (int c = 0; c < columns; ++c) {
            const QString text = look::ToQString(list().Cell(r, c));
            if (item->text(c) != text)
                item->setText(c, text);
        }
    }
}

void QtListboxView::applySelection() {
    const int rows = topLevelItemCount();
    for (int r = 0; r < rows; ++r) {
        QTreeWidgetItem* item = topLevelItem(r);
        const bool selected = list().Selected(r);
        if (item->isSelected() != selected)
            item->setSelected(selected);
    }
}

void QtListboxView::applyScrollPosition() {
    // The scroll bar's range is known only once the rows are laid out.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(list().ScrollPosition());
}

void QtListboxView::applyScrollBars() {
    auto policy = [&](bool wanted) {
        if (!wanted)
            return Qt::ScrollBarAlwaysOff;
        return list().AutoHideScrollbars() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    };
    setVerticalScrollBarPolicy(policy(list().ScrollBarVertical()));
    setHorizontalScrollBarPolicy(policy(list().ScrollBarHorizontal()));
}

bool QtListboxView::event(QEvent* event) {
    if (handleTabKey(event))
        return true;
    return QTreeWidget::event(event);
}

void QtListboxView::focusInEvent(QFocusEvent* event) {
    QTreeWidget::focusInEvent(event);
    reportFocusIn(event);
}

void QtListboxView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    applyColumns();
}

void QtListboxView::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    applyColumns();
    applyScrollPosition();
}

}  // namespace rt::present
