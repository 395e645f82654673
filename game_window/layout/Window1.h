#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/QuitMenuItem.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"

// The game window. A game window is a runtime window and nothing more: it has no fields of its
// own; every game value lives in Module1 and everything else in its controls, which it finds by
// name on every use. Its 171 own operations stand in the class's method table in the order of
// this declaration; the runtime calls the window-event handlers (Layout, CreateControls,
// Event_Open) and the control-event handlers through that table, bound by name.
//
// Where the platform's names start with an underscore, C++ spells them with a trailing one
// (`_CreateControls0` is CreateControls0_, `__ctblinit` is ctblinit_, `__Lookup` is Lookup_), and
// the implicit-instance accessor `Window1.Window1` is Window1_().
class Window1 : public rt::Window {
  public:
    static constexpr std::string_view kClassName = "Window1.Window1";

    // Registers the class (parent Window, the method table, the window events Layout,
    // CreateControls and Open, the reflection records); a second run changes nothing.
    static void ctblinit_();
    // The registered class, registered first when needed.
    static const rt::ClassTable& Lookup_();
    // The open game window, or else a new one, built and opened (which starts a game); never nil.
    // An exception while a new window is built passes on to the caller.
    static rt::Ref<Window1> Window1_();

    // Design: the application's menu bar and the window's design list.
    void Layout();
    // Creates the 78 controls through the three batches, in creation order.
    void CreateControls();
    // Creation batches: controls 1 to 30, 31 to 60 and 61 to 78. Each control is complete
    // (created, registered, given its design values, bound to its handlers) before the next.
    void CreateControls0_();
    void CreateControls1_();
    void CreateControls2_();

    // Control accessors, in creation order: the control registered under the accessor's own
    // name, cast to its runtime class (the timers to Timer). Looked up again on every call.
    rt::Ref<rt::Canvas> Canvas1();
    rt::Ref<rt::Label> Label9();
    rt::Ref<rt::Label> Label7();
    rt::Ref<rt::Label> Label1();
    rt::Ref<rt::TextField> TextField1();
    rt::Ref<rt::TextField> TextField2();
    rt::Ref<rt::TextField> TextField3();
    rt::Ref<rt::TextField> TextField4();
    rt::Ref<rt::Label> Label3();
    rt::Ref<rt::Timer> Timer1();
    rt::Ref<rt::TextField> TextField5();
    rt::Ref<rt::TextField> TextField6();
    rt::Ref<rt::TextField> TextField7();
    rt::Ref<rt::TextField> TextField8();
    rt::Ref<rt::TextField> TextField9();
    rt::Ref<rt::TextField> TextField10();
    rt::Ref<rt::TextField> TextField11();
    rt::Ref<rt::TextField> TextField12();
    rt::Ref<rt::TextField> TextField13();
    rt::Ref<rt::TextField> TextField14();
    rt::Ref<rt::TextField> TextField15();
    rt::Ref<rt::TextField> TextField16();
    rt::Ref<rt::TextField> TextField17();
    rt::Ref<rt::TextField> TextField18();
    rt::Ref<rt::TextField> TextField19();
    rt::Ref<rt::TextField> TextField20();
    rt::Ref<rt::TextField> TextField21();
    rt::Ref<rt::TextField> TextField22();
    rt::Ref<rt::TextField> TextField23();
    rt::Ref<rt::TextField> TextField24();
    rt::Ref<rt::TextField> TextField25();
    rt::Ref<rt::TextField> TextField26();
    rt::Ref<rt::TextField> TextField27();
    rt::Ref<rt::TextField> TextField28();
    rt::Ref<rt::Label> Label4();
    rt::Ref<rt::Timer> Timer2();
    rt::Ref<rt::Label> Label5();
    rt::Ref<rt::Timer> Timer3();
    rt::Ref<rt::Label> Label6();
    rt::Ref<rt::Timer> Timer4();
    rt::Ref<rt::Label> Label8();
    rt::Ref<rt::Canvas> Canvas2();
    rt::Ref<rt::Canvas> Canvas3();
    rt::Ref<rt::Canvas> Canvas4();
    rt::Ref<rt::Canvas> Canvas5();
    rt::Ref<rt::Canvas> Canvas6();
    rt::Ref<rt::Label> Label2();
    rt::Ref<rt::Timer> Timer5();
    rt::Ref<rt::Timer> Timer6();
    rt::Ref<rt::BevelButton> BevelButton1();
    rt::Ref<rt::Label> Label10();
    rt::Ref<rt::Label> Label11();
    rt::Ref<rt::Label> Label12();
    rt::Ref<rt::Label> Label13();
    rt::Ref<rt::Label> Label14();
    rt::Ref<rt::Label> Label15();
    rt::Ref<rt::Label> Label16();
    rt::Ref<rt::Label> Label17();
    rt::Ref<rt::Label> Label18();
    rt::Ref<rt::Label> Label19();
    rt::Ref<rt::Label> Label20();
    rt::Ref<rt::Label> Label21();
    rt::Ref<rt::Label> Label22();
    rt::Ref<rt::Label> Label23();
    rt::Ref<rt::Label> Label24();
    rt::Ref<rt::Label> Label25();
    rt::Ref<rt::Label> Label26();
    rt::Ref<rt::Label> Label27();
    rt::Ref<rt::Label> Label28();
    rt::Ref<rt::BevelButton> BevelButton3();
    rt::Ref<rt::Label> Label29();
    rt::Ref<rt::Label> Label30();
    rt::Ref<rt::Label> Label31();
    rt::Ref<rt::Label> Label32();
    rt::Ref<rt::Label> Label33();
    rt::Ref<rt::Timer> Timer7();
    rt::Ref<rt::Label> Label34();
    rt::Ref<rt::Timer> Timer8();

    // Control-event handlers, each bound to the one event of its name. They receive the control
    // that raised the event (and the event's values).
    void Canvas1_DoubleClick(rt::Canvas& sender, int32_t x, int32_t y);
    bool Canvas1_KeyDown(rt::Canvas& sender, rt::String key);
    void TextField1_TextChange(rt::TextField& sender);
    void TextField1_GotFocus(rt::TextField& sender);
    void TextField2_TextChange(rt::TextField& sender);
    void TextField2_GotFocus(rt::TextField& sender);
    void TextField3_TextChange(rt::TextField& sender);
    void TextField3_GotFocus(rt::TextField& sender);
    void TextField4_TextChange(rt::TextField& sender);
    void Timer1_Action(rt::Timer& sender);
    void TextField5_TextChange(rt::TextField& sender);
    void TextField5_GotFocus(rt::TextField& sender);
    void TextField6_TextChange(rt::TextField& sender);
    void TextField6_GotFocus(rt::TextField& sender);
    void TextField7_TextChange(rt::TextField& sender);
    void TextField7_GotFocus(rt::TextField& sender);
    void TextField8_TextChange(rt::TextField& sender);
    void TextField9_TextChange(rt::TextField& sender);
    void TextField9_GotFocus(rt::TextField& sender);
    void TextField10_TextChange(rt::TextField& sender);
    void TextField10_GotFocus(rt::TextField& sender);
    void TextField11_TextChange(rt::TextField& sender);
    void TextField11_GotFocus(rt::TextField& sender);
    void TextField12_TextChange(rt::TextField& sender);
    void TextField13_TextChange(rt::TextField& sender);
    void TextField13_GotFocus(rt::TextField& sender);
    void TextField14_TextChange(rt::TextField& sender);
    void TextField14_GotFocus(rt::TextField& sender);
    void TextField15_TextChange(rt::TextField& sender);
    void TextField15_GotFocus(rt::TextField& sender);
    void TextField16_TextChange(rt::TextField& sender);
    void TextField17_TextChange(rt::TextField& sender);
    void TextField17_GotFocus(rt::TextField& sender);
    void TextField18_TextChange(rt::TextField& sender);
    void TextField18_GotFocus(rt::TextField& sender);
    void TextField19_TextChange(rt::TextField& sender);
    void TextField19_GotFocus(rt::TextField& sender);
    void TextField20_TextChange(rt::TextField& sender);
    void TextField21_TextChange(rt::TextField& sender);
    void TextField21_GotFocus(rt::TextField& sender);
    void TextField22_TextChange(rt::TextField& sender);
    void TextField22_GotFocus(rt::TextField& sender);
    void TextField23_TextChange(rt::TextField& sender);
    void TextField23_GotFocus(rt::TextField& sender);
    void TextField24_TextChange(rt::TextField& sender);
    void TextField25_TextChange(rt::TextField& sender);
    void TextField25_GotFocus(rt::TextField& sender);
    void TextField26_TextChange(rt::TextField& sender);
    void TextField26_GotFocus(rt::TextField& sender);
    void TextField27_TextChange(rt::TextField& sender);
    void TextField27_GotFocus(rt::TextField& sender);
    void TextField28_TextChange(rt::TextField& sender);
    void Timer2_Action(rt::Timer& sender);
    void Timer3_Action(rt::Timer& sender);
    void Timer4_Action(rt::Timer& sender);
    void Timer5_Action(rt::Timer& sender);
    void Timer6_Action(rt::Timer& sender);
    void BevelButton1_Action(rt::BevelButton& sender);
    void BevelButton3_Action(rt::BevelButton& sender);
    void Timer7_Action(rt::Timer& sender);
    void Timer8_Action(rt::Timer& sender);

    // Menu-item accessors: the item of the window's menu bar with the accessor's own name.
    rt::Ref<rt::MenuItem> EditMenu();
    rt::Ref<rt::MenuItem> EditSelectAll();
    rt::Ref<rt::MenuItem> EditSeparator2();
    rt::Ref<rt::MenuItem> EditClear();
    rt::Ref<rt::MenuItem> EditPaste();
    rt::Ref<rt::MenuItem> EditCopy();
    rt::Ref<rt::MenuItem> EditCut();
    rt::Ref<rt::MenuItem> EditSeparator1();
    rt::Ref<rt::MenuItem> EditUndo();
    rt::Ref<rt::MenuItem> FileMenu();
    rt::Ref<rt::QuitMenuItem> FileQuit();

    // Handler of the window's Open event: starts a game.
    void Event_Open();

    // The game's rules and board services as steps of the window (game_window/events/): each
    // reads the controls and Module1, asks the rules of game/, and applies the answer to the
    // controls.
    void CheckG1();  // row checks, one per row of the letter grid
    void CheckG2();
    void CheckG3();
    void CreateList401();  // fills the word list
    void CheckG4();
    void CheckG5();
    void CheckG6();
    void CheckG7();
    void CorrectGuess();  // scoring of a solved word
    void ResetTextFields();
    void NextWord();
    void HideCards();
    void ListCurrentWord();
    void ClearList();
    void ShowHint();

  private:
    // The item of the window's menu bar named `name`, cast to the class `table`; a window without
    // a menu bar raises NilObjectException.
    template <class T>
    rt::Ref<T> menuItem_(std::string_view name, const rt::ClassTable& table);
};
