#pragma once

#include <QWidget>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Canvas;
}

namespace rt::present {

// A canvas: draws its backdrop picture at its top-left corner over the window's background, and
// reports double-clicks and, when it can take the focus, key presses.
class QtCanvasView : public QWidget, public QtControlView {
  public:
    QtCanvasView(QtPresenter& presenter, Canvas& canvas, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    Canvas& canvas() const;
};

}  // namespace rt::present
