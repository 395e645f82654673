/*
 * Turns Qt's clicks into presses of the model's button, and gives derived button views their
 * common handling of caption and font.
 */
#include "runtime/present/qt/QtButtonView.h"

#include <QKeyEvent>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/Button.h"

namespace rt::present {

QtButtonView::QtButtonView(QtPresenter& presenter, Button& button, QWidget* parent)
    : QPushButton(parent), QtControlView(presenter, button) {
    // Qt would otherwise let Return press the focused button of a dialog by itself, past the
    // model.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        // Keeps the control alive until settle() has returned, even if the press drops the other
        // references to it.
        Ref<RectControl> keep(&control());
        static_cast<Button&>(control()).userPress();
        presenter_.settle();
    });
}

bool QtButtonView::applyCaptionOrFont(PropertyId property) {
    const Button& button = static_cast<const Button&>(control());
    if (property == PropertyId::Caption)
        setText(look::ToQString(button.Caption()));
    else if (IsFontProperty(property))
        setFont(look::ResolveFont(button));
    else
        return false;
    return true;
}

bool QtButtonView::event(QEvent* event) {
    if (handleTabKey(event))
        return true;
    return QPushButton::event(event);
}

void QtButtonView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // An ignored key event travels on to the parent widget, which is how Return and the
        // keypad's Enter reach the window.
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace rt::present
