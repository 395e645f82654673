#pragma once

#include "runtime/present/qt/QtButtonView.h"

namespace rt {
class PushButton;
}

namespace rt::present {

// A push button. A click or Space presses it; Return reaches the window, which presses the default
// button. A click does not take the focus from a text field, so typing goes on where it was.
class QtPushButtonView : public QtButtonView {
  public:
    QtPushButtonView(QtPresenter& presenter, PushButton& button, QWidget* parent);

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

  private:
    PushButton& button() const;
};

}  // namespace rt::present
