// The end of a game: the game-over sequence, "End Session", and the banner's two handlers.

#include "game/LetterGrid.h"
#include "game_state/Module1.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/OuterSteps.h"
#include "game_window/layout/Window1.h"
#include "resources/Resources.h"
#include "runtime/ui/Runtime.h"

namespace {

// The score board stores the game's score as it opens; the game window then goes, with its
// timers.
void ShowScoreBoardAndClose() {
    OpenScoreBoard();
    Window1::Window1_()->Close();
}

void HideRow(Window1& window, int32_t row) {
    for (int32_t column = LetterGrid::kColumns; column >= 1; --column)
        GridBox(window, LetterGrid::BoxNumber(row, column))->setVisible(false);
}

}  // namespace

void Window1::Timer3_Action(rt::Timer&) {
    // The rows vanish from the bottom up, "Game Over" shows at 1.5 s, the score board at 6 s.
    // The steps only hide: boxes keep their letters and colours.
    Module1::Num += 1;
    const int32_t n = Module1::Num;
    if (n == 2) {
        Click()->Play();
        HideRow(*this, 7);
        Canvas3()->setVisible(false);
        Canvas4()->setVisible(false);
        Canvas5()->setVisible(false);
        Canvas6()->setVisible(false);
        Label4()->setVisible(false);
    } else if (n >= 3 && n <= 8) {
        Click()->Play();
        HideRow(*this, 9 - n);
    } else if (n == 10) {
        Click()->Play();
        rt::Ref<rt::Label> banner = Label2();
        banner->setText("Game Over");
        banner->setVisible(true);
    } else if (n == 40) {
        Timer3()->setMode(rt::Timer::kModeOff);
        ShowScoreBoardAndClose();
    }
}

// Nothing arms this timer; its action is kept as the layout binds it.
void Window1::Timer6_Action(rt::Timer&) {
    ShowScoreBoardAndClose();
}

void Window1::BevelButton1_Action(rt::BevelButton&) {
    Click()->Play();
    ShowScoreBoardAndClose();
}

void Window1::Canvas1_DoubleClick(rt::Canvas&, int32_t, int32_t) {
    Label3()->setVisible(true);
}

bool Window1::Canvas1_KeyDown(rt::Canvas&, rt::String) {
    Click()->Play();
    rt::Quit(0);  // without the score board: nothing is stored
    return false;
}
