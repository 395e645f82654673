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
    if (applyCaptionOrFont(property))
        return true;
    switch (property) {
        case PropertyId::Default:
            setDefault(
                button().Default());  // drawn as the default button; Return goes to the window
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
