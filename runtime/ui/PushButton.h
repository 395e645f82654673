/*
 * Adds three properties and its own event numbers to Button. Each setter passes its member to
 * setProperty, which finds the matching declaration in kProperties, stores the value and tells the
 * presenter.
 */
#pragma once

#include <cstdint>

#include "runtime/ui/Button.h"

namespace rt {

// A plain button; the window's default button (Default True) is pressed by Return.
class PushButton : public Button {
  public:
    // These numbers follow on from RectControl's, which end at 14.
    static constexpr int32_t kAction = 15;
    static constexpr int32_t kGotFocus = 16;
    static constexpr int32_t kLostFocus = 17;
    static constexpr int32_t kMouseDown = 18;
    static constexpr int32_t kMouseUp = 19;

    static ClassTable& Class();  // "PushButton"

    PushButton();

    bool Default() const { return default_; }
    void setDefault(bool v) { setProperty<&PushButton::default_>(*this, v); }
    bool Cancel() const { return cancel_; }
    void setCancel(bool v) { setProperty<&PushButton::cancel_>(*this, v); }
    int32_t ButtonStyle() const { return buttonStyle_; }
    void setButtonStyle(int32_t v) { setProperty<&PushButton::buttonStyle_>(*this, v); }

    // Replaces the -1 by which RectControl says that a class has no such event.
    int32_t gotFocusEvent_() const override { return kGotFocus; }
    int32_t lostFocusEvent_() const override { return kLostFocus; }

  private:
    bool default_ = false;
    bool cancel_ = false;
    int32_t buttonStyle_ = 0;

  public:
    // A setter above compiles only while its member is declared here exactly once.
    static constexpr std::tuple kProperties{
        declare(PropertyId::Default, "Default", &PushButton::default_),
        declare(PropertyId::Cancel, "Cancel", &PushButton::cancel_),
        declare(PropertyId::ButtonStyle, "ButtonStyle", &PushButton::buttonStyle_),
    };
};

}  // namespace rt
