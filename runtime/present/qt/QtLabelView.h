#pragma once

#include <QLabel>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Label;
}

namespace rt::present {

// A label: plain text (never rich text) on the window's background, in its colour and font. A
// line taller than the label's rectangle (a 22 px font whose line is 25 px, in a label 22 px high)
// is placed by the ink of its letters rather than by the line, so that what the letters need, the
// descenders of "g", "y" and "p" included, stays inside the designed rectangle.
class QtLabelView : public QLabel, public QtControlView {
  public:
    QtLabelView(QtPresenter& presenter, Label& label, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

    void paintEvent(QPaintEvent* event) override;

  private:
    Label& label() const;
    void applyColor();
    void applyFont();

    // The band that the font's letters and digits cover, from the baseline (top negative).
    int inkTop_ = 0;
    int inkHeight_ = 0;
};

}  // namespace rt::present
