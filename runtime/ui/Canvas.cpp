/*
 * Registers the Canvas class and turns a person's double-click or key into an event raised inside
 * userInput_, with the arguments wrapped as Values.
 */
#include "runtime/ui/Canvas.h"

#include "runtime/media/Picture.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& Canvas::Class() {
    static ClassTable& table = defineClass("Canvas", &RectControl::Class(), factoryOf<Canvas>(),
                                           designEntries(kProperties));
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
    setProperty<&Canvas::backdrop_>(*this, v);
}

void Canvas::userDoubleClick(int32_t x, int32_t y) {
    userInput_([&] { raiseEvent(kDoubleClick, {Value(x), Value(y)}); });
}

bool Canvas::userKeyDown(const String& key) {
    // Stays empty when userInput_ does not run the lambda.
    Value answer;
    userInput_([&] { answer = raiseEvent(kKeyDown, {Value(key)}); });
    // get_if gives null for an answer that is not a Boolean, so an empty or differently typed
    // answer counts as False.
    const bool* handled = std::get_if<bool>(&answer);
    return handled && *handled;
}

}  // namespace rt
