#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Date.h"
#include "runtime/core/String.h"
#include "runtime/media/Sound.h"
#include "runtime/media/SoundOutput.h"
#include "runtime/present/headless/HeadlessPresenter.h"
#include "runtime/ui/Clock.h"

namespace rt {
class BevelButton;
class Canvas;
class MenuItem;
class PushButton;
class RectControl;
class TextEdit;
class Window;
}  // namespace rt

namespace rt::testing {

// What a person heard: a sound started or stopped at a virtual time.
struct SoundRecord {
    int64_t timeMs;
    std::string name;  // the sound's base name, "Click"
    SoundEvent event;
    friend bool operator==(const SoundRecord&, const SoundRecord&) = default;
};

// Drives the runtime as a person would, on a virtual clock and the headless presenter. One harness
// at a time: it starts the runtime afresh (RuntimeInit) and, when it goes, forgets every window
// and restores the steady clock, the wall clock and the default presenter. Sounds are silent.
//
// Input methods return false when a person could not have done it (the control is hidden,
// disabled, read-only, or its window is closed); nothing happens then.
class Harness {
  public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    VirtualClock& clock() { return clock_; }
    present::HeadlessPresenter& presenter() { return presenter_; }

    int64_t now() const { return clock_.nowMs(); }
    // Lets `ms` of virtual time pass, firing due timers on the way (VirtualClock::advance).
    void advance(int64_t ms);
    // The wall time (Date) that the current virtual instant shows.
    void setWallTime(WallTime wall) { clock_.setWallTime(wall); }

    // Typing: each character of `characters` is one edit (new text = old text + character), each
    // raising TextChange, as in a real field; LimitText is honoured.
    bool type(TextEdit& field, const String& characters);
    // Types into the focused control of the front window, which must be a text field.
    bool typeIntoFocus(const String& characters);
    // One edit appending the whole text (cut at LimitText).
    bool paste(TextEdit& field, const String& text);
    // Removes the last `count` characters, one edit each (Backspace at the end of the text).
    bool deleteBackward(TextEdit& field, int32_t count = 1);
    // Replaces the whole text in one edit (select all, then type or paste).
    bool setText(TextEdit& field, const String& text);

    bool press(PushButton& button);
    bool press(BevelButton& button);
    // Return in the window: presses its default button.
    bool pressReturn(Window& window);
    bool doubleClick(Canvas& canvas, int32_t x, int32_t y);
    // The handler's answer; nothing when a person could not have pressed the key there.
    std::optional<bool> keyDown(Canvas& canvas, const String& key);
    // A click that moves the focus to the control.
    bool click(RectControl& control);
    bool closeByButton(Window& window);
    bool choose(MenuItem& item);

    // Logs.
    const std::vector<present::HeadlessPresenter::Message>& messages() const {
        return presenter_.messages();
    }
    std::vector<std::string> messageTexts() const;
    const std::vector<std::string>& unhandled() const { return presenter_.unhandled(); }
    const std::vector<SoundRecord>& sounds() const { return sounds_; }
    // Names of the sounds played, in order.
    std::vector<std::string> played() const;
    void clearLogs();

    // True once the application has quit or its last window closed.
    bool finished() const;
    int32_t exitCode() const;

  private:
    VirtualClock clock_;
    present::HeadlessPresenter presenter_;
    present::Presenter* previousPresenter_ = nullptr;
    std::vector<SoundRecord> sounds_;
};

}  // namespace rt::testing
