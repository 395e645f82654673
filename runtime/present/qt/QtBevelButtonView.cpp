/*
 * Shows a BevelButton as a Qt push button by reading the model's current values each time a
 * property change is announced. Caption and font go to the shared button code first; colours,
 * caption alignment and focus policy are handled here, and codes that alter nothing on screen are
 * accepted without work. Other codes are answered with false, on which QtControlView::apply calls
 * applyAllOwn and sets everything again.
 */
#include "runtime/present/qt/QtBevelButtonView.h"

#include <QApplication>

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/BevelButton.h"

namespace rt::present {

namespace {

constexpr int32_t kCaptionFlushLeft = 0;
constexpr int32_t kCaptionFlushRight = 1;

}  // namespace

QtBevelButtonView::QtBevelButtonView(QtPresenter& presenter, BevelButton& button, QWidget* parent)
    : QtButtonView(presenter, button, parent) {}

// The cast holds because the constructor accepts nothing but a BevelButton, and control() returns
// that same object.
BevelButton& QtBevelButtonView::button() const {
    return static_cast<BevelButton&>(control());
}

bool QtBevelButtonView::applyOwn(PropertyId property) {
    if (applyCaptionOrFont(property))
        return true;
    switch (property) {
        case PropertyId::TextColor:
        case PropertyId::HasBackColor:
        case PropertyId::BackColor:
            applyColors();
            break;
        case PropertyId::CaptionAlign:
            applyCaptionAlign();
            break;
        case PropertyId::AcceptFocus:
            // TabFocus leaves out the mouse: clicking the button does not take the focus from the
            // control that has it.
            setFocusPolicy(button().AcceptFocus() ? Qt::TabFocus : Qt::NoFocus);
            break;
        case PropertyId::CaptionPlacement:
        case PropertyId::CaptionDelta:
        case PropertyId::IconAlign:
        case PropertyId::IconDX:
        case PropertyId::IconDY:
        case PropertyId::Bevel:
        case PropertyId::HasMenu:
        case PropertyId::Value:
        case PropertyId::MenuValue:
        case PropertyId::ButtonType:
            // Codes of a button without icon or menu: Qt's ordinary push button shows them all.
            break;
        default:
            return false;
    }
    return true;
}

void QtBevelButtonView::applyAllOwn() {
    setText(look::ToQString(button().Caption()));
    setFocusPolicy(button().AcceptFocus() ? Qt::TabFocus : Qt::NoFocus);
    setFont(look::ResolveFont(button()));
    applyColors();
    applyCaptionAlign();
}

void QtBevelButtonView::applyColors() {
    // Starts from the application's palette, not the widget's current one, so that a background
    // set earlier goes away once HasBackColor turns false.
    QPalette colors = QApplication::palette(this);
    colors.setColor(QPalette::ButtonText, look::ToQColor(button().TextColor()));
    if (button().HasBackColor())
        colors.setColor(QPalette::Button, look::ToQColor(button().BackColor()));
    setPalette(colors);
}

void QtBevelButtonView::applyCaptionAlign() {
    switch (button().CaptionAlign()) {
        case kCaptionFlushLeft:
            setStyleSheet(QStringLiteral("text-align: left; padding-left: 4px;"));
            break;
        case kCaptionFlushRight:
            setStyleSheet(QStringLiteral("text-align: right; padding-right: 4px;"));
            break;
        default:
            // Values other than 0 and 1 land here; replacing the sheet also drops the 4 px padding
            // of an earlier flush caption.
            setStyleSheet(QString());  // centred
            break;
    }
}

}  // namespace rt::present
