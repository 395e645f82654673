// Resetting the board between words and games, and the column of the words solved in a game.

#include <array>

#include "game/LetterGrid.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"

namespace {

using LabelAccessor = rt::Ref<rt::Label> (Window1::*)();

// The solved-word column top to bottom: slot 1 is Label34, slots 2 to 25 are Label10 to Label33.
constexpr std::array<LabelAccessor, 25> kSolvedWordSlots = {
    &Window1::Label34, &Window1::Label10, &Window1::Label11, &Window1::Label12, &Window1::Label13,
    &Window1::Label14, &Window1::Label15, &Window1::Label16, &Window1::Label17, &Window1::Label18,
    &Window1::Label19, &Window1::Label20, &Window1::Label21, &Window1::Label22, &Window1::Label23,
    &Window1::Label24, &Window1::Label25, &Window1::Label26, &Window1::Label27, &Window1::Label28,
    &Window1::Label29, &Window1::Label30, &Window1::Label31, &Window1::Label32, &Window1::Label33,
};

}  // namespace

void Window1::ResetTextFields() {
    // Emptying a box raises its text-change event; its handler treats the empty text as no
    // entry, so a reset never submits a row.
    for (int32_t n = 1; n <= LetterGrid::kBoxes; ++n) {
        rt::Ref<rt::TextField> box = GridBox(*this, n);
        box->setText("");
        box->setBackColor(GameColors::BoxWhite);
        box->setVisible(false);
    }
    for (int32_t n = 1; n <= LetterGrid::kBoxes; ++n) GridBox(*this, n)->setReadOnly(false);
}

void Window1::HideCards() {
    Canvas3()->setVisible(false);
    Canvas4()->setVisible(false);
    Canvas5()->setVisible(false);
    Canvas6()->setVisible(false);
}

void Window1::ClearList() {
    Label9()->setText("");
    for (size_t slot = 1; slot < kSolvedWordSlots.size(); ++slot)  // Label10 to Label33
        (this->*kSolvedWordSlots[slot])()->setText("");
    Label34()->setText("");
}

void Window1::ListCurrentWord() {
    const int32_t slot = Module1::WordsThisGame;
    if (slot >= 1 && slot <= static_cast<int32_t>(kSolvedWordSlots.size()))
        (this->*kSolvedWordSlots[static_cast<size_t>(slot - 1)])()->setText(Module1::CurrentWord);
    Module1::WordsThisGame += 1;
}
