#pragma once

#include <cstdint>

#include "runtime/core/String.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/TextStyle.h"

namespace rt {

// What the push button and the bevel button share: a caption and an Action event that a press
// raises. It is not a class of the runtime's registry; each button registers its own.
class Button : public RectControl, public TextStyle {
  public:
    String Caption() const { return caption_; }
    void setCaption(const String& v) { setProperty<&Button::caption_>(*this, v); }

    // Raises Action as a press would (no check whether a person could press it).
    void Push();
    // The person pressed the button: raises Action through the event loop. Refused (false) when
    // the button is hidden, disabled or in a closed window.
    bool userPress();

  protected:
    // `actionEvent`: the EventIndex of the class's Action.
    explicit Button(int32_t actionEvent) : actionEvent_(actionEvent) {}

  private:
    int32_t actionEvent_;
    String caption_;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Caption, "Caption", &Button::caption_),
    };
};

}  // namespace rt
