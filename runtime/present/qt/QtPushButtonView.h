#pragma once

#include <QPushButton>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class PushButton;
}

namespace rt::present {

// A push button. A click or Space presses it; Return reaches the window, which presses the default
// button. A click does not take the focus from a text field, so typing goes on where it was.
class QtPushButtonView : public QPushButton, public QtControlView {
  public:
    QtPushButtonView(QtPresenter& presenter, PushButton& button, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(std::string_view property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    PushButton& button() const;
};

}  // namespace rt::present
