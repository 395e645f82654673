#include "runtime/ui/BevelButton.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& BevelButton::Class() {
    static ClassTable& table =
        defineClass("BevelButton", &RectControl::Class(), factoryOf<BevelButton>(),
                    withTextStyle({
                        propertyOf("Caption", &Button::setCaption),
                        propertyOf("CaptionAlign", &BevelButton::setCaptionAlign),
                        propertyOf("CaptionPlacement", &BevelButton::setCaptionPlacement),
                        propertyOf("CaptionDelta", &BevelButton::setCaptionDelta),
                        propertyOf("IconAlign", &BevelButton::setIconAlign),
                        propertyOf("IconDX", &BevelButton::setIconDX),
                        propertyOf("IconDY", &BevelButton::setIconDY),
                        propertyOf("Bevel", &BevelButton::setBevel),
                        propertyOf("HasMenu", &BevelButton::setHasMenu),
                        propertyOf("HasBackColor", &BevelButton::setHasBackColor),
                        propertyOf("BackColor", &BevelButton::setBackColor),
                        propertyOf("TextColor", &BevelButton::setTextColor),
                        propertyOf("Value", &BevelButton::setValue),
                        propertyOf("MenuValue", &BevelButton::setMenuValue),
                        propertyOf("ButtonType", &BevelButton::setButtonType),
                        propertyOf("AcceptFocus", &BevelButton::setAcceptFocus),
                    }));
    return table;
}

BevelButton::BevelButton() : Button(kAction) {
    setClassTable(&Class());
}

void BevelButton::setCaptionAlign(int32_t v) {
    captionAlign_ = v;
    changed("CaptionAlign");
}
void BevelButton::setCaptionPlacement(int32_t v) {
    captionPlacement_ = v;
    changed("CaptionPlacement");
}
void BevelButton::setCaptionDelta(int32_t v) {
    captionDelta_ = v;
    changed("CaptionDelta");
}
void BevelButton::setIconAlign(int32_t v) {
    iconAlign_ = v;
    changed("IconAlign");
}
void BevelButton::setIconDX(int32_t v) {
    iconDX_ = v;
    changed("IconDX");
}
void BevelButton::setIconDY(int32_t v) {
    iconDY_ = v;
    changed("IconDY");
}
void BevelButton::setBevel(int32_t v) {
    bevel_ = v;
    changed("Bevel");
}
void BevelButton::setHasMenu(int32_t v) {
    hasMenu_ = v;
    changed("HasMenu");
}
void BevelButton::setHasBackColor(bool v) {
    hasBackColor_ = v;
    changed("HasBackColor");
}
void BevelButton::setBackColor(Color v) {
    backColor_ = v;
    changed("BackColor");
}
void BevelButton::setTextColor(Color v) {
    textColor_ = v;
    changed("TextColor");
}
void BevelButton::setValue(bool v) {
    value_ = v;
    changed("Value");
}
void BevelButton::setMenuValue(int32_t v) {
    menuValue_ = v;
    changed("MenuValue");
}
void BevelButton::setButtonType(int32_t v) {
    buttonType_ = v;
    changed("ButtonType");
}
void BevelButton::setAcceptFocus(bool v) {
    acceptFocus_ = v;
    changed("AcceptFocus");
}

}  // namespace rt
