#include "runtime/ui/Canvas.h"

#include "runtime/media/Picture.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& Canvas::Class() {
    static ClassTable& table =
        defineClass("Canvas", &RectControl::Class(), factoryOf<Canvas>(),
                    {
                        propertyOf("UseFocusRing", &Canvas::setUseFocusRing),
                        propertyOf("AcceptFocus", &Canvas::setAcceptFocus),
                        propertyOf("AcceptTabs", &Canvas::setAcceptTabs),
                        propertyOf("DoubleBuffer", &Canvas::setDoubleBuffer),
                        propertyOf("EraseBackground", &Canvas::setEraseBackground),
                    });
    return table;
}

Canvas::Canvas() {
    setClassTable(&Class());
}

Canvas::~Canvas() = default;

Ref<Picture> Canvas::Backdrop() const {
    return backdrop_;
}

void Canvas::setBackdrop(const Ref<Picture>& v) {
    backdrop_ = v;
    changed("Backdrop");
}

void Canvas::setUseFocusRing(bool v) {
    useFocusRing_ = v;
    changed("UseFocusRing");
}
void Canvas::setAcceptFocus(bool v) {
    acceptFocus_ = v;
    changed("AcceptFocus");
}
void Canvas::setAcceptTabs(bool v) {
    acceptTabs_ = v;
    changed("AcceptTabs");
}
void Canvas::setDoubleBuffer(bool v) {
    doubleBuffer_ = v;
    changed("DoubleBuffer");
}
void Canvas::setEraseBackground(bool v) {
    eraseBackground_ = v;
    changed("EraseBackground");
}

void Canvas::userDoubleClick(int32_t x, int32_t y) {
    userInput_([&] { raiseEvent(kDoubleClick, {Value(x), Value(y)}); });
}

bool Canvas::userKeyDown(const String& key) {
    Value answer;
    userInput_([&] { answer = raiseEvent(kKeyDown, {Value(key)}); });
    const bool* handled = std::get_if<bool>(&answer);
    return handled && *handled;
}

}  // namespace rt
