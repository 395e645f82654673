#include "game_window/events/LetterEntry.h"

#include <array>

#include "game/LetterGrid.h"
#include "game/RowJudgement.h"
#include "game_state/Module1.h"
#include "game_window/events/RowSubmission.h"
#include "game_window/layout/GameColors.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/core/Text.h"

namespace {

// A jump-back digit typed into a later box of rows 1 and 4: the box itself and the boxes between
// are emptied, in the listed order, and the focus goes back to an earlier box of the row, whose
// focus rule then clears it and the boxes after it.
struct JumpBack {
    int32_t box;
    char digit;
    std::array<int32_t, 3> emptied;  // 0: no further box
    int32_t focus;
};

constexpr std::array<JumpBack, 11> kJumpBacks = {{
    {2, '1', {2, 0, 0}, 1},
    {3, '1', {3, 2, 0}, 1},
    {3, '2', {3, 0, 0}, 2},
    {4, '1', {4, 2, 3}, 1},
    {4, '2', {4, 3, 0}, 2},
    {4, '3', {4, 0, 0}, 3},
    {15, '1', {15, 14, 0}, 13},
    {15, '2', {15, 0, 0}, 14},
    {16, '1', {16, 15, 14}, 13},
    {16, '2', {16, 15, 0}, 14},
    {16, '3', {16, 0, 0}, 15},
}};

// Carries out the box's jump-back for `text`; false when the text is none of its digits.
bool TryJumpBack(Window1& window, int32_t n, const rt::String& text) {
    for (const JumpBack& jump : kJumpBacks) {
        if (jump.box != n)
            continue;
        const char digit[] = {jump.digit, '\0'};
        if (rt::RuntimeStringCompare(text, digit) != 0)
            continue;
        for (int32_t emptied : jump.emptied) {
            if (emptied != 0)
                GridBox(window, emptied)->setText("");
        }
        GridBox(window, jump.focus)->SetFocus();
        return true;
    }
    return false;
}

bool IsFourthBox(int32_t n) {
    return n % LetterGrid::kColumns == 0;
}

}  // namespace

bool LetterEntry::IsLetter(const rt::String& text) {
    return game::IsLetter(text.view());
}

void LetterEntry::LetterBox(Window1& window, rt::TextField& box, int32_t n) {
    Click()->Play();
    const rt::String text = box.Text();
    if (!text.empty()) {
        if (IsLetter(text)) {
            if (IsFourthBox(n))
                RowSubmission::Submit(window);
            else
                GridBox(window, n + 1)->SetFocus();
        } else if (!TryJumpBack(window, n, text)) {
            box.setText("");  // refused; the emptying clicks once more
        }
    }
    if (n == 5)
        box.setBackColor(GameColors::BoxWhite);
}

void LetterEntry::AnyTextBox(Window1& window, rt::TextField& box, int32_t n) {
    if (!box.Text().empty()) {
        Click()->Play();
        GridBox(window, n + 1)->SetFocus();
    }
    if (n == 6 || n == 7)
        box.setBackColor(GameColors::BoxWhite);
}

void LetterEntry::ThirdBoxOfRow4(Window1& window, rt::TextField& box) {
    if (!box.Text().empty()) {
        Click()->Play();
        GridBox(window, 16)->SetFocus();
    }
    const rt::String text = box.Text();
    if (text.empty() || IsLetter(text))
        return;
    if (!TryJumpBack(window, 15, text))
        box.setText("");  // refused; the focus stays on box 16
}

void LetterEntry::AnyTextFourthBox(Window1& window, rt::TextField& box, int32_t n) {
    Click()->Play();
    if (box.Text().empty())
        return;
    if (n != 8) {
        // Rows 3, 5, 6 and 7 submit once per arming, so a second change in the box does not
        // judge the row again.
        if (Module1::Freshness != 1)
            return;
        Module1::Freshness = 0;
    }
    RowSubmission::Submit(window);
}
