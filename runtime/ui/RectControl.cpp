#include "runtime/ui/RectControl.h"

#include "runtime/present/Presenter.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Window.h"

namespace rt {

ClassTable& RectControl::Class() {
    static ClassTable& table =
        defineClass("RectControl", &Control::Class(), nullptr, designEntries(kProperties),
                    {
                        {"RectControl.Constructor", "(  )", invoker(&RectControl::Constructor)},
                        {"RectControl.SetFocus", "(  )", invoker(&RectControl::SetFocus)},
                        {"RectControl.Refresh", "( Boolean )", invoker(&RectControl::Refresh)},
                    });
    return table;
}

RectControl::RectControl() {
    setClassTable(&Class());
}

Ref<RectControl> RectControl::parentControl() const {
    Window* w = windowPtr_();
    if (!w || initialParent_.empty())
        return nullptr;
    Ref<RectControl> parent = ref_cast<RectControl>(w->ControlByName_(initialParent_));
    return parent.get() == this ? nullptr : parent;
}

void RectControl::SetFocus() {
    Window* w = windowPtr_();
    if (!w || windowClosed_())
        return;
    // A control that cannot hold the focus (a label) still takes it away from the others, so
    // that keys no longer reach the control that had it.
    w->moveFocus_(acceptsFocus_() ? this : nullptr);
}

bool RectControl::Focused() const {
    Window* w = windowPtr_();
    return w && w->Focus().get() == this;
}

void RectControl::Refresh(bool /*eraseBackground*/) {
    present::Current().refreshRequested(*this);
}

void RectControl::userFocus() {
    if (acceptsFocus_())
        userInput_([this] { windowPtr_()->moveFocus_(this); });
}

bool RectControl::userInput_(const std::function<void()>& work) {
    if (!reachable_())
        return false;
    Ref<RectControl> keep(this);
    EventLoop::current().dispatch(work);
    return true;
}

bool RectControl::reachable_() const {
    Window* w = windowPtr_();
    if (!w || !w->isOpen() || !w->shown() || EventLoop::current().modal())
        return false;
    // A parent chain could only loop through a bad design; a depth bound keeps that harmless.
    const RectControl* c = this;
    for (int depth = 0; c && depth < 64; ++depth) {
        if (!c->visible_ || !c->enabled_)
            return false;
        Ref<RectControl> parent = c->parentControl();
        c = parent.get();
    }
    return true;
}

}  // namespace rt
