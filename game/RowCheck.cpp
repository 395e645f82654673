// The row checks: the judge of the game. A check charges a guess, colours its row by how each
// letter stands to the word, and then scores a solved word, opens the next row, or ends the game
// after the seventh.

#include <array>

#include "app/Module1.h"
#include "app/Resources.h"
#include "game/GameColors.h"
#include "game/GameOverSequence.h"
#include "game/LetterGrid.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"

namespace {

// Where a failed row puts the definition and the points message, and what the message promises
// for a solution in the row it opens.
struct FailedRow {
    int32_t definitionTop;
    int32_t pointsTop;
    const char* pointsText;
};

constexpr std::array<FailedRow, 6> kFailedRows = {{
    {335, 275, "Add 80 points"},
    {390, 330, "Add 60 points"},
    {445, 385, "Add 40 points"},
    {500, 440, "Add 20 points"},
    {555, 495, "Add 10 points"},
    {610, 560, "Add 5 points"},  // level with row 6's boxes, not 550
}};

bool Equal(const rt::String& a, const rt::String& b) {
    return rt::RuntimeStringCompare(a, b) == 0;
}

void CheckRow(Window1& window, int32_t row) {
    // The last guess ends the game, but the row is still judged (and scored when solved).
    GameOverSequence::ChargeGuesses(window, 1);

    const std::array<rt::String, 4> letters = {Module1::L1, Module1::L2, Module1::L3, Module1::L4};
    std::array<rt::String, 4> texts;

    // Each box is judged by itself: letters of the word are not used up, so a letter that occurs
    // once in the word colours every box that holds it.
    for (int32_t column = 1; column <= LetterGrid::kColumns; ++column) {
        rt::Ref<rt::TextField> box = LetterGrid::Box(window, LetterGrid::BoxNumber(row, column));
        const auto k = static_cast<size_t>(column - 1);
        texts[k] = box->Text();
        rt::Color colour = GameColors::BoxWhite;
        if (Equal(texts[k], letters[k])) {
            colour = GameColors::MatchGreen;
        } else {
            for (size_t other = 0; other < letters.size(); ++other) {
                if (other != k && Equal(texts[k], letters[other])) {
                    colour = GameColors::ElsewhereYellow;
                    break;
                }
            }
        }
        box->setBackColor(colour);
    }

    bool solved = true;
    for (size_t k = 0; k < letters.size() && solved; ++k) solved = Equal(texts[k], letters[k]);

    if (solved) {
        if (row > 1)
            Chimes()->Play();
        window.CorrectGuess();
        return;
    }

    if (row == LetterGrid::kRows) {
        GameOverSequence::Trigger(window);
        return;
    }

    Click()->Play();
    if (row >= 5)
        window.Label1()->setTextColor(GameColors::TitleRed);
    if (row == 6) {
        rt::Ref<rt::Timer> blink = window.Timer7();
        blink->setPeriod(400);
        blink->setMode(rt::Timer::kModeMultiple);
    }
    window.Timer5()->setMode(rt::Timer::kModeSingle);

    const int32_t next = row + 1;
    for (int32_t column = 1; column <= LetterGrid::kColumns; ++column)
        LetterGrid::Box(window, LetterGrid::BoxNumber(next, column))->setVisible(true);

    const FailedRow& moved = kFailedRows[static_cast<size_t>(row - 1)];
    window.Label4()->setTop(moved.definitionTop);
    rt::Ref<rt::Label> points = window.Label8();
    points->setTop(moved.pointsTop);
    points->setText(moved.pointsText);

    // Rows 5 to 7 submit only while armed; a wrong row 4, 5 or 6 arms the next one.
    if (row >= 4)
        Module1::Freshness = 1;
    LetterGrid::Box(window, LetterGrid::BoxNumber(next, 1))->SetFocus();
}

}  // namespace

void Window1::CheckG1() {
    CheckRow(*this, 1);
}
void Window1::CheckG2() {
    CheckRow(*this, 2);
}
void Window1::CheckG3() {
    CheckRow(*this, 3);
}
void Window1::CheckG4() {
    CheckRow(*this, 4);
}
void Window1::CheckG5() {
    CheckRow(*this, 5);
}
void Window1::CheckG6() {
    CheckRow(*this, 6);
}
void Window1::CheckG7() {
    CheckRow(*this, 7);
}
