#pragma once

#include <QPushButton>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Button;
}

namespace rt::present {

// What every button view shares: a click (or Space) presses the model's button, Tab moves on, and
// Return goes to the window, which presses its default button through the model; a focused
// default button would otherwise click itself a second time.
class QtButtonView : public QPushButton, public QtControlView {
  public:
    QtButtonView(QtPresenter& presenter, Button& button, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    // Applies what every button shows the same way, its caption and its font; false for any
    // other property.
    bool applyCaptionOrFont(PropertyId property);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace rt::present
