#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Listbox.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"
#include "window_kit/WindowTimer.h"

// The score board: opened when a game ends. Its opening stores the game's score in db4.sqlite
// (when it is above 0), lists the player's scores best first, selects the row just stored and
// greets a top score; then it waits for "Play Again", "New Player" or "Quit". It has no fields of
// its own: everything it shows or stores comes from Module1.
//
// Its 21 own operations stand in the class's method table in the order of this declaration.
// Where the platform's names start with an underscore, C++ spells them with a trailing one
// (`_CreateControls0` is CreateControls0_, `__ctblinit` is ctblinit_, `__Lookup` is Lookup_), and
// the implicit-instance accessor `Window3.Window3` is Window3_().
class Window3 : public rt::Window {
  public:
    static constexpr std::string_view kClassName = "Window3.Window3";

    // Registers the class (parent Window, the method table, the window events Layout,
    // CreateControls, Open and Close, the reflection records); a second run changes nothing.
    static void ctblinit_();
    // The registered class, registered first when needed.
    static const rt::ClassTable& Lookup_();
    // The open score board, or else a new one, built and opened (which stores and lists); never
    // nil. An exception while a new window is built passes on to the caller.
    static rt::Ref<Window3> Window3_();

    // Applies the window's design list.
    void Layout();
    // Creates the nine controls through CreateControls0_.
    void CreateControls();
    void CreateControls0_();

    // Control accessors: the control registered under the accessor's own name, cast to its
    // runtime class (the timer to Timer). Looked up again on every call.
    rt::Ref<rt::Canvas> Canvas1();
    rt::Ref<rt::Label> Label1();
    rt::Ref<rt::BevelButton> BevelButton1();
    rt::Ref<rt::BevelButton> BevelButton2();
    rt::Ref<rt::Timer> Timer1();
    rt::Ref<rt::Listbox> DataList();
    rt::Ref<rt::Label> Label2();
    rt::Ref<rt::Label> Label3();
    rt::Ref<rt::BevelButton> BevelButton4();

    // Bound to no event: a double-click on the banner does nothing.
    void Canvas1_DoubleClick(rt::Canvas& canvas, int32_t x, int32_t y);
    // "Play Again": shows the game window (a new game) and closes the board.
    void BevelButton1_Action(rt::BevelButton& button);
    // "New Player": shows the sign-in window and closes the board.
    void BevelButton2_Action(rt::BevelButton& button);
    // The board's timer is created off and nothing arms it.
    void Timer1_Action(rt::Timer& timer);
    // "Quit": ends the application.
    void BevelButton4_Action(rt::BevelButton& button);
    // Stores the game's score and lists the player's scores.
    void Event_Open();
    // Closes the database once more (the opening has closed it already).
    void Event_Close();
    // Does nothing.
    void AddScoresRow();
    // Appends the game's score to Scores, with up to ten retries. Each attempt takes the write
    // lock first and gives the row the Idx after the last one stored at that moment, which also
    // becomes NextIdx and the text of Label3.
    void InsertScore();

    // The design lists: the window's own, and each control's by its name ("Canvas1", ...).
    static rt::String WindowList_();
    static rt::String ControlList_(std::string_view controlName);  // empty for an unknown name
};

// The generated class of the score board's timer control; the accessor hands the control out
// as a plain rt::Timer.
class Window3_Timer1 final : public WindowTimerClass<Window3_Timer1> {
  public:
    static constexpr std::string_view kClassName = "Window3.Timer1";
};
