#pragma once

#include <QLineEdit>

#include "runtime/present/qt/QtControlView.h"

namespace rt {
class TextEdit;
}

namespace rt::present {

// A text field. Only textEdited, Qt's report of a person's edit, reaches the model, so a text that
// the program sets is never reported back as input; an edit the model refuses is undone.
class QtTextFieldView : public QLineEdit, public QtControlView {
  public:
    QtTextFieldView(QtPresenter& presenter, TextEdit& field, QWidget* parent);

    QWidget& widget() override { return *this; }

  protected:
    bool applyOwn(PropertyId property) override;
    void applyAllOwn() override;

    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    TextEdit& field() const;
    void showModelText();
    void applyColors();
    void onEdited(const QString& text);
};

}  // namespace rt::present
