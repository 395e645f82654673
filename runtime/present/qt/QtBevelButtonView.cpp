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

BevelButton& QtBevelButtonView::button() const {
    return static_cast<BevelButton&>(control());
}

bool QtBevelButtonView::applyOwn(std::string_view property) {
    if (property == "Caption") {
        setText(look::ToQString(button().Caption()));
    } else if (property == "TextColor" || property == "HasBackColor" || property == "BackColor") {
        applyColors();
    } else if (property == "CaptionAlign") {
        applyCaptionAlign();
    } else if (property == "AcceptFocus") {
        setFocusPolicy(button().AcceptFocus() ? Qt::TabFocus : Qt::NoFocus);
    } else if (property == "TextFont" || property == "TextSize" || property == "TextUnit" ||
               property == "Bold" || property == "Italic" || property == "Underline") {
        setFont(look::ResolveFont(button()));
    } else if (property == "CaptionPlacement" || property == "CaptionDelta" ||
               property == "IconAlign" || property == "IconDX" || property == "IconDY" ||
               property == "Bevel" || property == "HasMenu" || property == "Value" ||
               property == "MenuValue" || property == "ButtonType") {
        // Codes of a button without icon or menu: Qt's ordinary push button shows them all.
    } else {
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
            setStyleSheet(QString());  // centred
            break;
    }
}

}  // namespace rt::present
