/*
 * Puts a virtual clock, a recording presenter and silent sound under the runtime, then turns each
 * human action into the matching user call of a control. Those calls decide whether the action was
 * possible, and their answer is passed back; the harness itself adds the length limit of text
 * fields and the checks for canvases and focus clicks. Sounds are logged with virtual times
 * through an observer, messages by the presenter. The constructor's installations point into this
 * object, so the destructor takes them out again.
 */
#include "runtime/testing/Harness.h"

#include "runtime/core/Text.h"
#include "runtime/testing/SoundTesting.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/TextEdit.h"
#include "runtime/ui/Window.h"

namespace rt::testing {

namespace {

// The UTF-8 characters of a text, one String each.
std::vector<String> characters(const String& text) {
    std::vector<String> result;
    const int32_t n = Len(text);
    // Mid counts characters from 1, so the loop runs from 1 to n inclusive.
    for (int32_t i = 1; i <= n; ++i) result.push_back(Mid(text, i, 1));
    return result;
}

// What a field accepts of `text` appended to its own: cut at LimitText.
String appendWithinLimit(const TextEdit& field, const String& text) {
    String joined = RuntimeAddString(field.Text(), text);
    // A limit of 0 or less means no limit. With limit 5, "abc" plus "defg" becomes "abcde".
    if (field.LimitText() > 0 && Len(joined) > field.LimitText())
        joined = Left(joined, field.LimitText());
    return joined;
}

}  // namespace

Harness::Harness() {
    RuntimeInit();
    EventLoop::current().setClock(&clock_);
    SetWallClockSource([this] { return clock_.wallNow(); });
    // Install hands back the presenter it replaces, which the destructor puts back.
    previousPresenter_ = present::Install(&presenter_);
    UseSilentSoundOutput();
    ObserveSounds([this](const Sound& sound, SoundEvent event) {
        sounds_.push_back(SoundRecord{clock_.nowMs(), sound.name().str(), event});
    });
}

Harness::~Harness() {
    // The runtime exits while the clock, presenter and observer are still in place; only then are
    // they detached, before the members they refer to are destroyed.
    RuntimeExit();
    ObserveSounds({});
    present::Install(previousPresenter_);
    SetWallClockSource({});
    EventLoop::current().setClock(nullptr);
}

void Harness::advance(int64_t ms) {
    clock_.advance(ms);
}

bool Harness::type(TextEdit& field, const String& chars) {
    bool all = true;
    for (const String& c : characters(chars)) {
        // Text and limit are read anew for each character, because a TextChange handler may have
        // altered them. With limit 3 and "ab" in the field, typing "cd" leaves "abc" and returns
        // false.
        if (field.LimitText() > 0 && Len(field.Text()) >= field.LimitText())
            return false;  // a full field takes no more keys
        all = field.userEdit(RuntimeAddString(field.Text(), c)) && all;
        if (!all)
            return false;
    }
    return all;
}

bool Harness::typeIntoFocus(const String& chars) {
    Ref<Window> front = FrontWindow_();
    if (!front)
        return false;
    // Null when nothing has the focus or when the focused control is not a text field.
    Ref<TextEdit> field = ref_cast<TextEdit>(front->Focus());
    if (!field)
        return false;
    return type(*field, chars);
}

bool Harness::paste(TextEdit& field, const String& text) {
    // Unlike type(), a full field still gets an edit here, with its text unchanged.
    return field.userEdit(appendWithinLimit(field, text));
}

bool Harness::deleteBackward(TextEdit& field, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        const int32_t length = Len(field.Text());
        // Characters already removed stay removed: a count of 3 on "ab" empties the field and
        // returns false.
        if (length == 0)
            return false;  // Backspace in an empty field changes nothing
        if (!field.userEdit(Left(field.Text(), length - 1)))
            return false;
    }
    return true;
}

bool Harness::setText(TextEdit& field, const String& text) {
    String accepted = text;
    if (field.LimitText() > 0 && Len(accepted) > field.LimitText())
        accepted = Left(accepted, field.LimitText());
    return field.userEdit(accepted);
}

bool Harness::press(PushButton& button) {
    return button.userPress();
}

bool Harness::press(BevelButton& button) {
    return button.userPress();
}

bool Harness::pressReturn(Window& window) {
    return window.userPressReturn();
}

bool Harness::doubleClick(Canvas& canvas, int32_t x, int32_t y) {
    if (!canvas.reachable_())
        return false;
    canvas.userDoubleClick(x, y);
    return true;
}

std::optional<bool> Harness::keyDown(Canvas& canvas, const String& key) {
    // Checked here because userKeyDown answers false both for a refused key and for a handler that
    // declined it; nullopt keeps the two apart.
    if (!canvas.reachable_())
        return std::nullopt;
    return canvas.userKeyDown(key);
}

bool Harness::click(RectControl& control) {
    // userFocus() gives no answer to pass on, so both conditions are tested beforehand.
    if (!control.reachable_() || !control.acceptsFocus_())
        return false;
    control.userFocus();
    return true;
}

bool Harness::closeByButton(Window& window) {
    return window.userClose();
}

bool Harness::choose(MenuItem& item) {
    return item.userChoose();
}

std::vector<std::string> Harness::messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : presenter_.messages()) texts.push_back(m.text);
    return texts;
}

std::vector<std::string> Harness::played() const {
    std::vector<std::string> names;
    // Stop events are in the same log and are skipped; a sound played twice appears twice.
    for (const SoundRecord& s : sounds_)
        if (s.event == SoundEvent::Played)
            names.push_back(s.name);
    return names;
}

void Harness::clearLogs() {
    presenter_.clearLogs();
    sounds_.clear();
}

bool Harness::finished() const {
    return EventLoop::current().finished();
}

int32_t Harness::exitCode() const {
    return EventLoop::current().exitCode();
}

}  // namespace rt::testing
