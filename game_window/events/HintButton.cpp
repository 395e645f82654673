// The hint button: every press costs three guesses and marks the word as hinted; the rules say
// from its caption what the press does next.

#include "game/Guesses.h"
#include "game/Hints.h"
#include "game_state/Module1.h"
#include "game_window/events/GameOverSequence.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"

void Window1::BevelButton3_Action(rt::BevelButton& sender) {
    Click()->Play();
    Module1::GotHint = 1;
    // A press that takes the last guesses ends the game and still gives its hint.
    GameOverSequence::ChargeGuesses(*this, game::kHintCost);

    const game::HintPress press = game::PressHint(sender.Caption().view());
    switch (press.action) {
        case game::HintPress::Action::RevealLetter:
            sender.setCaption(press.nextCaption);
            ShowHint();
            break;
        case game::HintPress::Action::ShowMessage:
            sender.setCaption(press.nextCaption);
            break;
        case game::HintPress::Action::HideButton:
            sender.setVisible(false);
            break;
        case game::HintPress::Action::Nothing:
            break;
    }
}
