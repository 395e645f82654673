// The word choice: every round begins here, at a game's opening and at the end of the clearing
// that follows a solved word. Words are taken in list order, one or two entries on from the last
// one played, by the parity of the clock's second.

#include "app/Module1.h"
#include "app/Resources.h"
#include "game/WordList.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Date.h"
#include "runtime/core/Text.h"

namespace {

constexpr int32_t kLastFilledEntry = static_cast<int32_t>(kWordListSize) - 1;

// Past the last filled entry the list holds only empty words, which no row can ever match, and
// past 300 there is no entry at all. So when the step would leave the filled list, every played
// mark is cleared and play starts a new pass at index 1, which keeps real words coming for the
// life of the process and every index inside the tables.
void StepToNextEntry() {
    rt::Ref<rt::Array<int32_t>> used = Module1::WordUsed;
    if (used->at(Module1::RndNum) != 1)
        return;  // only the first choice of a process (or of a new pass) finds its entry unplayed
    rt::Ref<rt::Date> now = rt::Date::Now();
    Module1::RndNum += now->Second() % 2 == 0 ? 2 : 1;
    if (Module1::RndNum > kLastFilledEntry) {
        for (int32_t i = 0; i <= used->ubound(); ++i) used->at(i) = 0;
        Module1::RndNum = 1;
    }
}

}  // namespace

void Window1::NextWord() {
    StepToNextEntry();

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
    points->setText(rt::RuntimeAddString(
        rt::RuntimeAddString("ACE... add ", rt::Str(Module1::GameLevel * 100)), " points"));
    points->setVisible(false);

    Canvas2()->setVisible(false);

    Module1::GuessNumber = 1;
    Module1::Freshness = 1;
    Module1::GotHint = 0;

    Label2()->setVisible(false);
    ResetTextFields();

    // The small cards count the aces of the level; the big card gets the face of the next ace.
    switch (Module1::Aces) {
        case 0:
            Canvas3()->setVisible(false);
            Canvas4()->setVisible(false);
            Canvas5()->setVisible(false);
            Canvas6()->setVisible(false);
            Canvas2()->setBackdrop(ace_C350());
            break;
        case 1:
            Canvas3()->setVisible(true);
            Canvas2()->setBackdrop(ace_D350());
            break;
        case 2:
            Canvas4()->setVisible(true);
            Canvas2()->setBackdrop(ace_H350());
            break;
        case 3:
            Canvas5()->setVisible(true);
            Canvas2()->setBackdrop(ace_S350());
            break;
        case 4:
            Canvas6()->setVisible(true);
            Module1::Aces = 0;
            break;
        default:
            break;
    }

    Timer1()->setMode(rt::Timer::kModeSingle);
}
