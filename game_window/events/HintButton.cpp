// The hint button: every press costs three guesses and marks the word as hinted; its caption
// counts the game's hints, and after the tenth a short run of messages ends with the button
// hiding itself.

#include <array>

#include "app/Module1.h"
#include "app/Resources.h"
#include "game/GameOverSequence.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"

namespace {

struct CaptionStep {
    const char* caption;
    const char* next;  // nil: the press hides the button
    bool revealsLetter;
};

constexpr std::array<CaptionStep, 14> kCaptions = {{
    {"First Hint", "Second Hint", true},
    {"Second Hint", "Third Hint", true},
    {"Third Hint", "Fourth Hint", true},
    {"Fourth Hint", "Fifth Hint", true},
    {"Fifth Hint", "Sixth Hint", true},
    {"Sixth Hint", "Seventh Hint", true},
    {"Seventh Hint", "Eighth Hint", true},
    {"Eighth Hint", "Ninth Hint", true},
    {"Ninth Hint", "Tenth Hint", true},
    {"Tenth Hint", "No More Hints!", true},
    {"No More Hints!", "You have NO Hints left...", false},
    {"You have NO Hints left...", "You only get 10 hints per game", false},
    {"You only get 10 hints per game", "Don't make me hide this hint button!", false},
    {"Don't make me hide this hint button!", nullptr, false},
}};

constexpr int32_t kHintCost = 3;

}  // namespace

void Window1::BevelButton3_Action(rt::BevelButton& sender) {
    Click()->Play();
    Module1::GotHint = 1;
    // A press that takes the last guesses ends the game and still gives its hint.
    GameOverSequence::ChargeGuesses(*this, kHintCost);

    const rt::String caption = sender.Caption();
    for (const CaptionStep& step : kCaptions) {
        if (rt::RuntimeStringCompare(caption, step.caption) != 0)
            continue;
        if (!step.next) {
            sender.setVisible(false);
        } else {
            sender.setCaption(step.next);
            if (step.revealsLetter)
                ShowHint();
        }
        return;
    }
}
