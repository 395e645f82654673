// The row checks: a check charges a guess, colours its row by the rules' judgement, and then
// has a solved word scored, opens the next row, or ends the game after the seventh.

#include <array>

#include "game/Guesses.h"
#include "game/LetterGrid.h"
#include "game/RowJudgement.h"
#include "game/Scoring.h"
#include "game_state/Module1.h"
#include "game_window/events/GameOverSequence.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"

namespace {

// Where a failed row 1 to 6 puts the definition (beside the row it opens) and the points
// message (beside the failed row).
struct FailedRowTops {
    int32_t definition;
    int32_t points;
};

constexpr std::array<FailedRowTops, 6> kFailedRowTops = {{
    {335, 275}, {390, 330}, {445, 385}, {500, 440}, {555, 495}, {610, 560},  // level with row 6's
                                                                             // boxes, not 550
}};

rt::Color ColourOf(game::Verdict verdict) {
    switch (verdict) {
        case game::Verdict::Match:
            return GameColors::MatchGreen;
        case game::Verdict::Elsewhere:
            return GameColors::ElsewhereYellow;
        case game::Verdict::Absent:
            break;
    }
    return GameColors::BoxWhite;
}

void OpenNextRow(Window1& window, int32_t row, const game::FailedRowOutcome& outcome) {
    Click()->Play();
    if (outcome.titleRed)
        window.Label1()->setTextColor(GameColors::TitleRed);
    if (outcome.titleBlinks) {
        rt::Ref<rt::Timer> blink = window.Timer7();
        blink->setPeriod(400);
        blink->setMode(rt::Timer::kModeMultiple);
    }
    window.Timer5()->setMode(rt::Timer::kModeSingle);

    for (int32_t column = 1; column <= LetterGrid::kColumns; ++column)
        GridBox(window, LetterGrid::BoxNumber(outcome.nextRow, column))->setVisible(true);

    const FailedRowTops& tops = kFailedRowTops[static_cast<size_t>(row - 1)];
    window.Label4()->setTop(tops.definition);
    rt::Ref<rt::Label> points = window.Label8();
    points->setTop(tops.points);
    points->setText(game::PointsMessage(outcome.nextRow));

    if (outcome.armsNextRow)
        Module1::Freshness = 1;
    GridBox(window, LetterGrid::BoxNumber(outcome.nextRow, 1))->SetFocus();
}

void CheckRow(Window1& window, int32_t row) {
    // The last guess ends the game, but the row is still judged (and scored when solved).
    GameOverSequence::ChargeGuesses(window, game::kRowCost);

    std::array<rt::Ref<rt::TextField>, 4> boxes;
    std::array<rt::String, 4> texts;  // hold the texts that the views below point into
    game::RowTexts guess;
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k] = GridBox(window, LetterGrid::BoxNumber(row, static_cast<int32_t>(k) + 1));
        texts[k] = boxes[k]->Text();
        guess[k] = texts[k].view();
    }
    const game::RowTexts letters = {Module1::L1.view(), Module1::L2.view(), Module1::L3.view(),
                                    Module1::L4.view()};
    const std::array<game::Verdict, 4> verdicts = game::JudgeRow(guess, letters);
    for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setBackColor(ColourOf(verdicts[k]));

    if (game::IsSolved(verdicts)) {
        if (game::ChimesBeforeScoring(row))
            Chimes()->Play();
        window.CorrectGuess();
        return;
    }

    const game::FailedRowOutcome outcome = game::FailedRow(row);
    if (outcome.endsGame) {
        GameOverSequence::Trigger(window);
        return;
    }
    OpenNextRow(window, row, outcome);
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
