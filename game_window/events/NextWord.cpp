// The word choice on the window: every round begins here, at a game's opening and at the end of
// the clearing that follows a solved word. The rules pick the entry and the ace cards; the window
// shows the definition and the cards, resets the grid and arms the reveal of the first row.

#include "game/Scoring.h"
#include "game/WordChoice.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Date.h"
#include "runtime/core/Text.h"

namespace {

void TakeNextEntry() {
    rt::Ref<rt::Array<int32_t>> used = Module1::WordUsed;
    const bool played = used->at(Module1::RndNum) == 1;
    // The clock is read only when the position moves on.
    const bool evenSecond = played && rt::Date::Now()->Second() % 2 == 0;
    const game::NextEntry next = game::StepToNextEntry(Module1::RndNum, played, evenSecond);
    if (next.newPass) {
        for (int32_t i = 0; i <= used->ubound(); ++i) used->at(i) = 0;
    }
    Module1::RndNum = next.index;
}

rt::Ref<rt::Picture> FacePicture(game::CardFace face) {
    switch (face) {
        case game::CardFace::Clubs:
            return ace_C350();
        case game::CardFace::Diamonds:
            return ace_D350();
        case game::CardFace::Hearts:
            return ace_H350();
        case game::CardFace::Spades:
            return ace_S350();
        case game::CardFace::Unchanged:
            break;
    }
    return {};
}

// The small cards count the aces of the level; the big card gets the face of the next ace. A
// card's visibility is set before the face.
void ShowAceCards(Window1& window) {
    const game::AceCards cards = game::CardsFor(Module1::Aces);
    if (cards.hideAll) {
        window.Canvas3()->setVisible(false);
        window.Canvas4()->setVisible(false);
        window.Canvas5()->setVisible(false);
        window.Canvas6()->setVisible(false);
    }
    switch (cards.shownCard) {
        case 1:
            window.Canvas3()->setVisible(true);
            break;
        case 2:
            window.Canvas4()->setVisible(true);
            break;
        case 3:
            window.Canvas5()->setVisible(true);
            break;
        case 4:
            window.Canvas6()->setVisible(true);
            break;
        default:
            break;
    }
    if (cards.nextFace != game::CardFace::Unchanged)
        window.Canvas2()->setBackdrop(FacePicture(cards.nextFace));
    Module1::Aces = cards.acesAfter;
}

}  // namespace

void Window1::NextWord() {
    TakeNextEntry();

    Module1::CurrentWord = Module1::Word4->at(Module1::RndNum);
    Module1::CurrentDef = Module1::Def4->at(Module1::RndNum);
    Module1::WordUsed->at(Module1::RndNum) = 1;

    const rt::String word = Module1::CurrentWord;
    Module1::L1 = rt::Left(word, 1);
    Module1::L12 = rt::Left(word, 2);
    Module1::L34 = rt::Right(word, 2);
    Module1::L2 = rt::Right(Module1::L12, 1);
    Module1::L3 = rt::Left(Module1::L34, 1);
    Module1::L4 = rt::Right(word, 1);

    rt::Ref<rt::Label> definition = Label4();
    definition->setTop(280);
    definition->setText(rt::RuntimeAddString("- ", Module1::CurrentDef));

    // The ace message is written now and shown only if the word is aced; every other outcome
    // writes its own text over it first.
    rt::Ref<rt::Label> points = Label8();
    points->setTop(320);
    points->setText(game::AceMessage(Module1::GameLevel));
    points->setVisible(false);

    Canvas2()->setVisible(false);

    Module1::GuessNumber = 1;
    Module1::Freshness = 1;
    Module1::GotHint = 0;

    Label2()->setVisible(false);
    ResetTextFields();
    ShowAceCards(*this);

    Timer1()->setMode(rt::Timer::kModeSingle);
}
