#include "runtime/ui/PushButton.h"

#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& PushButton::Class() {
    static ClassTable& table = []() -> ClassTable& {
        ClassTable& t = RuntimeNewClass("PushButton", &RectControl::Class(),
                                        [] { return Ref<Object>(make<PushButton>()); });
        addPropertiesOnce(t, {
                                 propertyOf("Caption", &PushButton::setCaption),
                                 propertyOf("Default", &PushButton::setDefault),
                                 propertyOf("Cancel", &PushButton::setCancel),
                                 propertyOf("ButtonStyle", &PushButton::setButtonStyle),
                                 propertyOf("TextFont", &TextStyle::setTextFont),
                                 propertyOf("Bold", &TextStyle::setBold),
                                 propertyOf("Italic", &TextStyle::setItalic),
                                 propertyOf("Underline", &TextStyle::setUnderline),
                             });
        return t;
    }();
    return table;
}

PushButton::PushButton() {
    setClassTable(&Class());
}

void PushButton::setCaption(const String& v) {
    caption_ = v;
    changed("Caption");
}
void PushButton::setDefault(bool v) {
    default_ = v;
    changed("Default");
}
void PushButton::setCancel(bool v) {
    cancel_ = v;
    changed("Cancel");
}
void PushButton::setButtonStyle(int32_t v) {
    buttonStyle_ = v;
    changed("ButtonStyle");
}

void PushButton::Push() {
    raiseEvent(kAction);
}

bool PushButton::userPress() {
    if (!reachable_())
        return false;
    Ref<PushButton> keep(this);
    EventLoop::current().dispatch([&] { Push(); });
    return true;
}

}  // namespace rt
