/*
 * Gives typed access by name to the window's controls and menu items. A control accessor passes
 * its literal name to ControlCreation::Find with the window itself; a menu accessor goes through
 * menuItem_, which asks the menu bar and casts the result. The names are plain strings, so they
 * have to agree with the names the controls are registered under in the creation plans, and the
 * compiler does not check that. The control accessors depend on CreateControls having registered
 * the control, and the menu accessors on a menu bar being in place.
 */
#include "game_window/layout/Window1.h"

#include "runtime/ui/MenuItem.h"
#include "window_kit/ControlCreation.h"

// Neither kind of accessor keeps anything: the window's registry (or its menu bar) is asked again
// on every call, so a control is always the one the window holds now.

template <class T>
rt::Ref<T> Window1::menuItem_(std::string_view name, const rt::ClassTable& table) {
    // The bar is read once into a local, so the nil check and the lookup below concern the same
    // object even if the window's menu bar is exchanged later.
    rt::Ref<rt::MenuItem> bar = MenuBar();
    // This check has to come before the lookup, which dereferences the bar. The raise leaves the
    // method by exception, so the next line runs only with a bar present.
    if (!bar)
        rt::RaiseNilObjectException();
    // T fixes the static type of the result and `table` the class checked at run time. Nothing
    // ties the two together, so each caller must pass a matching pair, such as rt::MenuItem with
    // rt::MenuItem::Class().
    return rt::RuntimeCheckCast<T>(bar->Lookup_(rt::String(name)), table);
}

// The type argument must fit the class in the control's plan, here ClassOf<rt::Canvas>, and the
// literal must equal the plan's name. Renaming a control means changing both places together.
rt::Ref<rt::Canvas> Window1::Canvas1() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas1");
}
// The design places this label inside Canvas1, yet it is looked up through the window like the
// others, not through the canvas.
rt::Ref<rt::Label> Window1::Label9() {
    return ControlCreation::Find<rt::Label>(*this, "Label9");
}
rt::Ref<rt::Label> Window1::Label7() {
    return ControlCreation::Find<rt::Label>(*this, "Label7");
}
rt::Ref<rt::Label> Window1::Label1() {
    return ControlCreation::Find<rt::Label>(*this, "Label1");
}
// The text fields number the letter grid row by row, four to a row: TextField1 to TextField4 form
// the first row, and TextField7 is row 2, column 3.
rt::Ref<rt::TextField> Window1::TextField1() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField1");
}
rt::Ref<rt::TextField> Window1::TextField2() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField2");
}
rt::Ref<rt::TextField> Window1::TextField3() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField3");
}
// Last box of the first row. Like every fourth box it has a TextChange handler but no GotFocus
// handler.
rt::Ref<rt::TextField> Window1::TextField4() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField4");
}
rt::Ref<rt::Label> Window1::Label3() {
    return ControlCreation::Find<rt::Label>(*this, "Label3");
}
// The plan creates this timer from its own class, Window1_Timer1, but callers get it as the
// general rt::Timer. The other timers follow the same pattern.
rt::Ref<rt::Timer> Window1::Timer1() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer1");
}
rt::Ref<rt::TextField> Window1::TextField5() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField5");
}
rt::Ref<rt::TextField> Window1::TextField6() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField6");
}
rt::Ref<rt::TextField> Window1::TextField7() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField7");
}
rt::Ref<rt::TextField> Window1::TextField8() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField8");
}
rt::Ref<rt::TextField> Window1::TextField9() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField9");
}
rt::Ref<rt::TextField> Window1::TextField10() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField10");
}
rt::Ref<rt::TextField> Window1::TextField11() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField11");
}
rt::Ref<rt::TextField> Window1::TextField12() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField12");
}
rt::Ref<rt::TextField> Window1::TextField13() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField13");
}
rt::Ref<rt::TextField> Window1::TextField14() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField14");
}
rt::Ref<rt::TextField> Window1::TextField15() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField15");
}
rt::Ref<rt::TextField> Window1::TextField16() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField16");
}
rt::Ref<rt::TextField> Window1::TextField17() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField17");
}
rt::Ref<rt::TextField> Window1::TextField18() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField18");
}
rt::Ref<rt::TextField> Window1::TextField19() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField19");
}
rt::Ref<rt::TextField> Window1::TextField20() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField20");
}
rt::Ref<rt::TextField> Window1::TextField21() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField21");
}
rt::Ref<rt::TextField> Window1::TextField22() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField22");
}
rt::Ref<rt::TextField> Window1::TextField23() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField23");
}
rt::Ref<rt::TextField> Window1::TextField24() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField24");
}
rt::Ref<rt::TextField> Window1::TextField25() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField25");
}
rt::Ref<rt::TextField> Window1::TextField26() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField26");
}
rt::Ref<rt::TextField> Window1::TextField27() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField27");
}
// The last box of the grid, row 7, column 4, since 4 * 6 + 4 = 28.
rt::Ref<rt::TextField> Window1::TextField28() {
    return ControlCreation::Find<rt::TextField>(*this, "TextField28");
}
rt::Ref<rt::Label> Window1::Label4() {
    return ControlCreation::Find<rt::Label>(*this, "Label4");
}
rt::Ref<rt::Timer> Window1::Timer2() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer2");
}
rt::Ref<rt::Label> Window1::Label5() {
    return ControlCreation::Find<rt::Label>(*this, "Label5");
}
rt::Ref<rt::Timer> Window1::Timer3() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer3");
}
rt::Ref<rt::Label> Window1::Label6() {
    return ControlCreation::Find<rt::Label>(*this, "Label6");
}
rt::Ref<rt::Timer> Window1::Timer4() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer4");
}
// Created with its visible flag false, so finding it is not enough to put it on screen; a caller
// has to show it.
rt::Ref<rt::Label> Window1::Label8() {
    return ControlCreation::Find<rt::Label>(*this, "Label8");
}
// The large card, 235 by 350 in the design; Canvas3 to Canvas6 are the small ones at 64 by 100.
// All five start hidden.
rt::Ref<rt::Canvas> Window1::Canvas2() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas2");
}
rt::Ref<rt::Canvas> Window1::Canvas3() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas3");
}
rt::Ref<rt::Canvas> Window1::Canvas4() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas4");
}
rt::Ref<rt::Canvas> Window1::Canvas5() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas5");
}
rt::Ref<rt::Canvas> Window1::Canvas6() {
    return ControlCreation::Find<rt::Canvas>(*this, "Canvas6");
}
rt::Ref<rt::Label> Window1::Label2() {
    return ControlCreation::Find<rt::Label>(*this, "Label2");
}
rt::Ref<rt::Timer> Window1::Timer5() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer5");
}
rt::Ref<rt::Timer> Window1::Timer6() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer6");
}
rt::Ref<rt::BevelButton> Window1::BevelButton1() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton1");
}
// From here to Label33 the solved-word column follows the label numbers with an offset of 8:
// Label10 holds word 2, Label28 word 20 and Label33 word 25. Word 1 is the exception and sits in
// Label34.
rt::Ref<rt::Label> Window1::Label10() {
    return ControlCreation::Find<rt::Label>(*this, "Label10");
}
rt::Ref<rt::Label> Window1::Label11() {
    return ControlCreation::Find<rt::Label>(*this, "Label11");
}
rt::Ref<rt::Label> Window1::Label12() {
    return ControlCreation::Find<rt::Label>(*this, "Label12");
}
rt::Ref<rt::Label> Window1::Label13() {
    return ControlCreation::Find<rt::Label>(*this, "Label13");
}
rt::Ref<rt::Label> Window1::Label14() {
    return ControlCreation::Find<rt::Label>(*this, "Label14");
}
rt::Ref<rt::Label> Window1::Label15() {
    return ControlCreation::Find<rt::Label>(*this, "Label15");
}
rt::Ref<rt::Label> Window1::Label16() {
    return ControlCreation::Find<rt::Label>(*this, "Label16");
}
rt::Ref<rt::Label> Window1::Label17() {
    return ControlCreation::Find<rt::Label>(*this, "Label17");
}
rt::Ref<rt::Label> Window1::Label18() {
    return ControlCreation::Find<rt::Label>(*this, "Label18");
}
rt::Ref<rt::Label> Window1::Label19() {
    return ControlCreation::Find<rt::Label>(*this, "Label19");
}
rt::Ref<rt::Label> Window1::Label20() {
    return ControlCreation::Find<rt::Label>(*this, "Label20");
}
rt::Ref<rt::Label> Window1::Label21() {
    return ControlCreation::Find<rt::Label>(*this, "Label21");
}
rt::Ref<rt::Label> Window1::Label22() {
    return ControlCreation::Find<rt::Label>(*this, "Label22");
}
rt::Ref<rt::Label> Window1::Label23() {
    return ControlCreation::Find<rt::Label>(*this, "Label23");
}
rt::Ref<rt::Label> Window1::Label24() {
    return ControlCreation::Find<rt::Label>(*this, "Label24");
}
rt::Ref<rt::Label> Window1::Label25() {
    return ControlCreation::Find<rt::Label>(*this, "Label25");
}
rt::Ref<rt::Label> Window1::Label26() {
    return ControlCreation::Find<rt::Label>(*this, "Label26");
}
rt::Ref<rt::Label> Window1::Label27() {
    return ControlCreation::Find<rt::Label>(*this, "Label27");
}
rt::Ref<rt::Label> Window1::Label28() {
    return ControlCreation::Find<rt::Label>(*this, "Label28");
}
// The button numbers jump from 1 to 3; there is no BevelButton2 among the controls, so code must
// not loop over consecutive numbers.
rt::Ref<rt::BevelButton> Window1::BevelButton3() {
    return ControlCreation::Find<rt::BevelButton>(*this, "BevelButton3");
}
rt::Ref<rt::Label> Window1::Label29() {
    return ControlCreation::Find<rt::Label>(*this, "Label29");
}
rt::Ref<rt::Label> Window1::Label30() {
    return ControlCreation::Find<rt::Label>(*this, "Label30");
}
rt::Ref<rt::Label> Window1::Label31() {
    return ControlCreation::Find<rt::Label>(*this, "Label31");
}
rt::Ref<rt::Label> Window1::Label32() {
    return ControlCreation::Find<rt::Label>(*this, "Label32");
}
rt::Ref<rt::Label> Window1::Label33() {
    return ControlCreation::Find<rt::Label>(*this, "Label33");
}
rt::Ref<rt::Timer> Window1::Timer7() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer7");
}
// First row of the solved-word column in spite of its high number, so code that walks the column
// must begin here and then go on with Label10.
rt::Ref<rt::Label> Window1::Label34() {
    return ControlCreation::Find<rt::Label>(*this, "Label34");
}
// Last in the creation order, so it can be found only after CreateControls2_ has registered its
// final control.
rt::Ref<rt::Timer> Window1::Timer8() {
    return ControlCreation::Find<rt::Timer>(*this, "Timer8");
}

// Menus and the items inside them are fetched the same way: the bar is asked directly for the
// name, with no step through the parent menu.
rt::Ref<rt::MenuItem> Window1::EditMenu() {
    return menuItem_<rt::MenuItem>("EditMenu", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditSelectAll() {
    return menuItem_<rt::MenuItem>("EditSelectAll", rt::MenuItem::Class());
}
// Separators carry names too, and so are reached like ordinary items.
rt::Ref<rt::MenuItem> Window1::EditSeparator2() {
    return menuItem_<rt::MenuItem>("EditSeparator2", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditClear() {
    return menuItem_<rt::MenuItem>("EditClear", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditPaste() {
    return menuItem_<rt::MenuItem>("EditPaste", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditCopy() {
    return menuItem_<rt::MenuItem>("EditCopy", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditCut() {
    return menuItem_<rt::MenuItem>("EditCut", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditSeparator1() {
    return menuItem_<rt::MenuItem>("EditSeparator1", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditUndo() {
    return menuItem_<rt::MenuItem>("EditUndo", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::FileMenu() {
    return menuItem_<rt::MenuItem>("FileMenu", rt::MenuItem::Class());
}
// The one menu accessor with a different class: both the type argument and the class table are
// QuitMenuItem, and they have to change together.
rt::Ref<rt::QuitMenuItem> Window1::FileQuit() {
    return menuItem_<rt::QuitMenuItem>("FileQuit", rt::QuitMenuItem::Class());
}
