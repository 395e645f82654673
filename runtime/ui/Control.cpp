#include "runtime/ui/Control.h"

#include "runtime/present/Presenter.h"
#include "runtime/ui/PropertyTable.h"
#include "runtime/ui/Window.h"

namespace rt {

ClassTable& Control::Class() {
    static ClassTable& table =
        defineClass("Control", nullptr, nullptr,
                    {
                        propertyOf("Name", &Control::setName),
                        propertyOf("Index", &Control::setIndex),
                        propertyOf("TabPanelIndex", &Control::setTabPanelIndex),
                    });
    return table;
}

Control::Control() {
    setClassTable(&Class());
}

Control::~Control() = default;

void Control::setName(const String& v) {
    name_ = v;
    changed("Name");
}

void Control::setIndex(int32_t v) {
    index_ = v;
    changed("Index");
}

void Control::setTabPanelIndex(int32_t v) {
    tabPanelIndex_ = v;
    changed("TabPanelIndex");
}

Ref<Window> Control::window() const {
    return Ref<Window>(owner_);
}

bool Control::windowClosed_() const {
    return orphaned_ || (owner_ && owner_->state() == Window::State::Closed);
}

void Control::changed(std::string_view property) {
    present::Current().propertyChanged(*this, property);
}

}  // namespace rt
