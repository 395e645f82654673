// The text-change handlers of the 28 letter boxes: each names its box and the procedure that
// its place in the grid follows.

#include "game_window/events/LetterEntry.h"
#include "game_window/layout/Window1.h"

// Box 1 has no jump-back digit, so a "1" typed here is emptied like any refused text; the emptying
// re-enters this handler, which finds no text and stops.
void Window1::TextField1_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 1);
}

void Window1::TextField2_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 2);
}

void Window1::TextField3_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 3);
}

// 4 % 4 is 0, so a letter submits row 1 instead of moving on, without consulting Freshness; a "3"
// empties the box and returns the focus to box 3.
void Window1::TextField4_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 4);
}

// No jump-back is listed for box 5, so a digit is simply emptied.
void Window1::TextField5_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 5);
}

void Window1::TextField6_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 6);
}

void Window1::TextField7_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 7);
}

// Box number 8 bypasses the Freshness test, so each non-empty change submits row 2.
void Window1::TextField8_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextFourthBox(*this, sender, 8);
}

void Window1::TextField9_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 9);
}

void Window1::TextField10_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 10);
}

void Window1::TextField11_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 11);
}

// Freshness drops to 0 before the row is submitted and is shared with boxes 20, 24 and 28, so it
// must be 1 again before the next of these rows can submit.
void Window1::TextField12_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextFourthBox(*this, sender, 12);
}

void Window1::TextField13_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 13);
}

void Window1::TextField14_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 14);
}

// A "2" first moves the focus to box 16, then empties box 15 and brings the focus back to box 14.
void Window1::TextField15_TextChange(rt::TextField& sender) {
    LetterEntry::ThirdBoxOfRow4(*this, sender);
}

// A "1" empties boxes 16, 15 and 14 and focuses box 13; a letter submits row 4.
void Window1::TextField16_TextChange(rt::TextField& sender) {
    LetterEntry::LetterBox(*this, sender, 16);
}

void Window1::TextField17_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 17);
}

void Window1::TextField18_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 18);
}

void Window1::TextField19_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 19);
}

void Window1::TextField20_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextFourthBox(*this, sender, 20);
}

void Window1::TextField21_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 21);
}

void Window1::TextField22_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 22);
}

void Window1::TextField23_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 23);
}

void Window1::TextField24_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextFourthBox(*this, sender, 24);
}

void Window1::TextField25_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 25);
}

void Window1::TextField26_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 26);
}

// The last box that may use this procedure: it focuses box n + 1, here 28, the end of the grid.
void Window1::TextField27_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextBox(*this, sender, 27);
}

void Window1::TextField28_TextChange(rt::TextField& sender) {
    LetterEntry::AnyTextFourthBox(*this, sender, 28);
}
