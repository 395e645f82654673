#pragma once

#include <QPushButton>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class BevelButton;
}

namespace rt::present {

// A bevel button: a push button with its caption's alignment, its text colour and, when it has
// one, its own background colour.
class QtBevelButtonView : public QPushButton, public QtControlView {
  public:
    QtBevelButtonView(QtPresenter& presenter, BevelButton& button, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(std::string_view property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    BevelButton& button() const;
    void applyColors();
    void applyCaptionAlign();
};

}  // namespace rt::present
