#pragma once

#include "runtime/present/qt/QtButtonView.h"

namespace rt {
class BevelButton;
}

namespace rt::present {

// A bevel button: a push button with its caption's alignment, its text colour and, when it has
// one, its own background colour.
class QtBevelButtonView : public QtButtonView {
  public:
    QtBevelButtonView(QtPresenter& presenter, BevelButton& button, QWidget* parent);

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

  private:
    BevelButton& button() const;
    void applyColors();
    void applyCaptionAlign();
};

}  // namespace rt::present
