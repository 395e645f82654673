#pragma once

#include <QLabel>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class Label;
}

namespace rt::present {

// A label: plain text (never rich text) on the window's background, in its colour and font.
class QtLabelView : public QLabel, public QtControlView {
  public:
    QtLabelView(QtPresenter& presenter, Label& label, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(std::string_view property) override;
    void applyAllOwn() override;

  private:
    Label& label() const;
    void applyColor();
};

}  // namespace rt::present
