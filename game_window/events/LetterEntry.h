#pragma once

#include <cstdint>

#include "runtime/core/String.h"
#include "runtime/ui/TextField.h"

class Window1;

// What a letter box does when its text changes, by typing, pasting, deleting or from code. Each
// of the 28 boxes follows one of four procedures with the values of its place in the grid; the
// text-change handlers of Window1 only name their box.
class LetterEntry {
  public:
    // The letter test of the rules (game::IsLetter): exactly one of the texts "a" to "z", under
    // the same case rule as the row check's judgement.
    static bool IsLetter(const rt::String& text);

    // Boxes 1, 2, 3, 4, 5 and 16: a click first, then only a letter is kept. A letter moves the
    // focus on (boxes 4 and 16 submit the row instead); a jump-back digit sends the player back
    // along the row; anything else is emptied. Box 5 turns white at the end of every change.
    static void LetterBox(Window1& window, rt::TextField& box, int32_t n);

    // The other boxes of columns 1 to 3 but box 15: any non-empty text clicks and moves the
    // focus on. Boxes 6 and 7 turn white at the end of every change.
    static void AnyTextBox(Window1& window, rt::TextField& box, int32_t n);

    // Box 15: any non-empty text clicks and moves the focus to box 16 first; then only a letter
    // or a jump-back digit is kept.
    static void ThirdBoxOfRow4(Window1& window, rt::TextField& box);

    // Boxes 8, 12, 20, 24 and 28: a click first, then any non-empty text submits the row; in 12,
    // 20, 24 and 28 only while Module1::Freshness is armed, which the submission spends.
    static void AnyTextFourthBox(Window1& window, rt::TextField& box, int32_t n);
};
