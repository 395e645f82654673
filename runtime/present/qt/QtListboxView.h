#pragma once

#include <memory>

#include <QTreeView>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Listbox;
}

namespace rt::present {

class QtListboxModel;

// A list box: rows of text cells under optional headings, with column widths in pixels or percent
// of the list's width, the model's selection and its scroll position (the row shown at the top).
//
// The widget is a view over the runtime's rows themselves (QtListboxModel): it draws only the rows
// in sight, reading their cells as it draws, and keeps no copy of them. Changes to the rows, the
// selection and the scroll position are gathered and reach the widget together on the next turn
// of the event loop, so that a list filled row by row is laid out once, and each change costs
// time in proportion to what it touched, not to the length of the list.
class QtListboxView : public QTreeView, public QtControlView {
  public:
    QtListboxView(QtPresenter& presenter, Listbox& list, QWidget* parent);
    ~QtListboxView() override;

    QWidget& widget() override { return *this; }

    // The widths in pixels that `design` ("8%,40%,22%,30%", "60,*") gives `columns` columns in
    // `width` pixels; a missing or "*" entry shares what the others leave.
    static std::vector<int> ColumnWidths(const QString& design, int columns, int width);

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // What has changed since the widget last caught up with the list.
    enum Pending : unsigned {
        kRowsReplaced = 1u << 0,
        kRowsAdded = 1u << 1,
        kCellTexts = 1u << 2,
        kSelection = 1u << 3,
        kScrollPosition = 1u << 4,
    };

    Listbox& list() const;
    // Notes a change; the widget catches up once control is back in the event loop.
    void defer(unsigned changes);
    void catchUp();
    void applyColumns();
    void applyHeadings();
    void applySelection();
    void applyScrollPosition();
    void applyScrollBars();

    std::unique_ptr<QtListboxModel> model_;
    unsigned pending_ = 0;
    bool catchUpQueued_ = false;
};

}  // namespace rt::present
