#include "runtime/present/qt/QtPushButtonView.h"

#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/ui/PushButton.h"

namespace rt::present {

QtPushButtonView::QtPushButtonView(QtPresenter& presenter, PushButton& button, QWidget* parent)
    : QtButtonView(presenter, button, parent) {
    setFocusPolicy(Qt::TabFocus);
}

PushButton& QtPushButtonView::button() const {
    return static_cast<PushButton&>(control());
}

bool QtPushButtonView::applyOwn(PropertyId property) {
    switch (property) {
        case PropertyId::Caption:
            setText(look::ToQString(button().Caption()));
            break;
        case PropertyId::Default:
            setDefault(
                button().Default());  // drawn as the default button; Return goes to the window
            break;
        case PropertyId::TextFont:
        case PropertyId::TextSize:
        case PropertyId::TextUnit:
        case PropertyId::Bold:
        case PropertyId::Italic:
        case PropertyId::Underline:
            setFont(look::ResolveFont(button()));
            break;
        case PropertyId::Cancel:
        case PropertyId::ButtonStyle:
            // Escape is handled by the window; style 0 is Qt's ordinary push button.
            break;
        default:
            return false;
    }
    return true;
}

void QtPushButtonView::applyAllOwn() {
    setText(look::ToQString(button().Caption()));
    setDefault(button().Default());
    setFont(look::ResolveFont(button()));
}

}  // namespace rt::present
