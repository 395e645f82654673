#pragma once

#include <QTreeWidget>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Listbox;
}

namespace rt::present {

// A list box: rows of text cells under optional headings, with column widths in pixels or percent
// of the list's width, the model's selection and its scroll position (the row shown at the top).
class QtListboxView : public QTreeWidget, public QtControlView {
  public:
    QtListboxView(QtPresenter& presenter, Listbox& list, QWidget* parent);

    QWidget& widget() override { return *this; }

    // The widths in pixels that `design` ("8%,40%,22%,30%", "60,*") gives `columns` columns in
    // `width` pixels; a missing or "*" entry shares what the others leave.
    static std::vector<int> ColumnWidths(const QString& design, int columns, int width);

  protected:
    bool applyOwn(std::string_view property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    Listbox& list() const;
    void applyColumns();
    void applyHeadings();
    void applyRows();
    void applySelection();
    void applyScrollPosition();
    void applyScrollBars();
};

}  // namespace rt::present
