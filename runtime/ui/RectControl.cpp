#include "runtime/ui/RectControl.h"

#include "runtime/present/Presenter.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Window.h"

namespace rt {

ClassTable& RectControl::Class() {
    static ClassTable& table =
        defineClass("RectControl", &Control::Class(), nullptr,
                    {
                        propertyOf("Left", &RectControl::setLeft),
                        propertyOf("Top", &RectControl::setTop),
                        propertyOf("Width", &RectControl::setWidth),
                        propertyOf("Height", &RectControl::setHeight),
                        propertyOf("LockLeft", &RectControl::setLockLeft),
                        propertyOf("LockTop", &RectControl::setLockTop),
                        propertyOf("LockRight", &RectControl::setLockRight),
                        propertyOf("LockBottom", &RectControl::setLockBottom),
                        propertyOf("TabIndex", &RectControl::setTabIndex),
                        propertyOf("TabStop", &RectControl::setTabStop),
                        propertyOf("Visible", &RectControl::setVisible),
                        propertyOf("Enabled", &RectControl::setEnabled),
                        propertyOf("HelpTag", &RectControl::setHelpTag),
                        propertyOf("AutoDeactivate", &RectControl::setAutoDeactivate),
                        propertyOf("InitialParent", &RectControl::setInitialParent),
                    },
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

void RectControl::setLeft(int32_t v) {
    left_ = v;
    changed("Left");
}
void RectControl::setTop(int32_t v) {
    top_ = v;
    changed("Top");
}
void RectControl::setWidth(int32_t v) {
    width_ = v;
    changed("Width");
}
void RectControl::setHeight(int32_t v) {
    height_ = v;
    changed("Height");
}
void RectControl::setLockLeft(bool v) {
    lockLeft_ = v;
    changed("LockLeft");
}
void RectControl::setLockTop(bool v) {
    lockTop_ = v;
    changed("LockTop");
}
void RectControl::setLockRight(bool v) {
    lockRight_ = v;
    changed("LockRight");
}
void RectControl::setLockBottom(bool v) {
    lockBottom_ = v;
    changed("LockBottom");
}
void RectControl::setTabIndex(int32_t v) {
    tabIndex_ = v;
    changed("TabIndex");
}
void RectControl::setTabStop(bool v) {
    tabStop_ = v;
    changed("TabStop");
}
void RectControl::setVisible(bool v) {
    visible_ = v;
    changed("Visible");
}
void RectControl::setEnabled(bool v) {
    enabled_ = v;
    changed("Enabled");
}
void RectControl::setHelpTag(const String& v) {
    helpTag_ = v;
    changed("HelpTag");
}
void RectControl::setAutoDeactivate(bool v) {
    autoDeactivate_ = v;
    changed("AutoDeactivate");
}
void RectControl::setInitialParent(const String& v) {
    initialParent_ = v;
    changed("InitialParent");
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
