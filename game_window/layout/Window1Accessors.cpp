#include "game_window/layout/Window1.h"

#include "runtime/ui/MenuItem.h"

// Neither kind of accessor keeps anything: the window's registry (or its menu bar) is asked again
// on every call, so a control is always the one the window holds now.

template <class T>
rt::Ref<T> Window1::control_(std::string_view name, const rt::ClassTable& table) {
    return rt::RuntimeCheckCast<T>(ControlByName_(rt::String(name)), table);
}

template <class T>
rt::Ref<T> Window1::menuItem_(std::string_view name, const rt::ClassTable& table) {
    rt::Ref<rt::MenuItem> bar = MenuBar();
    if (!bar)
        rt::RaiseNilObjectException();
    return rt::RuntimeCheckCast<T>(bar->Lookup_(rt::String(name)), table);
}

rt::Ref<rt::Canvas> Window1::Canvas1() {
    return control_<rt::Canvas>("Canvas1", rt::Canvas::Class());
}
rt::Ref<rt::Label> Window1::Label9() {
    return control_<rt::Label>("Label9", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label7() {
    return control_<rt::Label>("Label7", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label1() {
    return control_<rt::Label>("Label1", rt::Label::Class());
}
rt::Ref<rt::TextField> Window1::TextField1() {
    return control_<rt::TextField>("TextField1", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField2() {
    return control_<rt::TextField>("TextField2", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField3() {
    return control_<rt::TextField>("TextField3", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField4() {
    return control_<rt::TextField>("TextField4", rt::TextField::Class());
}
rt::Ref<rt::Label> Window1::Label3() {
    return control_<rt::Label>("Label3", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer1() {
    return control_<rt::Timer>("Timer1", rt::Timer::Class());
}
rt::Ref<rt::TextField> Window1::TextField5() {
    return control_<rt::TextField>("TextField5", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField6() {
    return control_<rt::TextField>("TextField6", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField7() {
    return control_<rt::TextField>("TextField7", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField8() {
    return control_<rt::TextField>("TextField8", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField9() {
    return control_<rt::TextField>("TextField9", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField10() {
    return control_<rt::TextField>("TextField10", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField11() {
    return control_<rt::TextField>("TextField11", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField12() {
    return control_<rt::TextField>("TextField12", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField13() {
    return control_<rt::TextField>("TextField13", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField14() {
    return control_<rt::TextField>("TextField14", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField15() {
    return control_<rt::TextField>("TextField15", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField16() {
    return control_<rt::TextField>("TextField16", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField17() {
    return control_<rt::TextField>("TextField17", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField18() {
    return control_<rt::TextField>("TextField18", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField19() {
    return control_<rt::TextField>("TextField19", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField20() {
    return control_<rt::TextField>("TextField20", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField21() {
    return control_<rt::TextField>("TextField21", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField22() {
    return control_<rt::TextField>("TextField22", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField23() {
    return control_<rt::TextField>("TextField23", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField24() {
    return control_<rt::TextField>("TextField24", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField25() {
    return control_<rt::TextField>("TextField25", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField26() {
    return control_<rt::TextField>("TextField26", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField27() {
    return control_<rt::TextField>("TextField27", rt::TextField::Class());
}
rt::Ref<rt::TextField> Window1::TextField28() {
    return control_<rt::TextField>("TextField28", rt::TextField::Class());
}
rt::Ref<rt::Label> Window1::Label4() {
    return control_<rt::Label>("Label4", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer2() {
    return control_<rt::Timer>("Timer2", rt::Timer::Class());
}
rt::Ref<rt::Label> Window1::Label5() {
    return control_<rt::Label>("Label5", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer3() {
    return control_<rt::Timer>("Timer3", rt::Timer::Class());
}
rt::Ref<rt::Label> Window1::Label6() {
    return control_<rt::Label>("Label6", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer4() {
    return control_<rt::Timer>("Timer4", rt::Timer::Class());
}
rt::Ref<rt::Label> Window1::Label8() {
    return control_<rt::Label>("Label8", rt::Label::Class());
}
rt::Ref<rt::Canvas> Window1::Canvas2() {
    return control_<rt::Canvas>("Canvas2", rt::Canvas::Class());
}
rt::Ref<rt::Canvas> Window1::Canvas3() {
    return control_<rt::Canvas>("Canvas3", rt::Canvas::Class());
}
rt::Ref<rt::Canvas> Window1::Canvas4() {
    return control_<rt::Canvas>("Canvas4", rt::Canvas::Class());
}
rt::Ref<rt::Canvas> Window1::Canvas5() {
    return control_<rt::Canvas>("Canvas5", rt::Canvas::Class());
}
rt::Ref<rt::Canvas> Window1::Canvas6() {
    return control_<rt::Canvas>("Canvas6", rt::Canvas::Class());
}
rt::Ref<rt::Label> Window1::Label2() {
    return control_<rt::Label>("Label2", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer5() {
    return control_<rt::Timer>("Timer5", rt::Timer::Class());
}
rt::Ref<rt::Timer> Window1::Timer6() {
    return control_<rt::Timer>("Timer6", rt::Timer::Class());
}
rt::Ref<rt::BevelButton> Window1::BevelButton1() {
    return control_<rt::BevelButton>("BevelButton1", rt::BevelButton::Class());
}
rt::Ref<rt::Label> Window1::Label10() {
    return control_<rt::Label>("Label10", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label11() {
    return control_<rt::Label>("Label11", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label12() {
    return control_<rt::Label>("Label12", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label13() {
    return control_<rt::Label>("Label13", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label14() {
    return control_<rt::Label>("Label14", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label15() {
    return control_<rt::Label>("Label15", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label16() {
    return control_<rt::Label>("Label16", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label17() {
    return control_<rt::Label>("Label17", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label18() {
    return control_<rt::Label>("Label18", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label19() {
    return control_<rt::Label>("Label19", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label20() {
    return control_<rt::Label>("Label20", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label21() {
    return control_<rt::Label>("Label21", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label22() {
    return control_<rt::Label>("Label22", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label23() {
    return control_<rt::Label>("Label23", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label24() {
    return control_<rt::Label>("Label24", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label25() {
    return control_<rt::Label>("Label25", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label26() {
    return control_<rt::Label>("Label26", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label27() {
    return control_<rt::Label>("Label27", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label28() {
    return control_<rt::Label>("Label28", rt::Label::Class());
}
rt::Ref<rt::BevelButton> Window1::BevelButton3() {
    return control_<rt::BevelButton>("BevelButton3", rt::BevelButton::Class());
}
rt::Ref<rt::Label> Window1::Label29() {
    return control_<rt::Label>("Label29", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label30() {
    return control_<rt::Label>("Label30", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label31() {
    return control_<rt::Label>("Label31", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label32() {
    return control_<rt::Label>("Label32", rt::Label::Class());
}
rt::Ref<rt::Label> Window1::Label33() {
    return control_<rt::Label>("Label33", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer7() {
    return control_<rt::Timer>("Timer7", rt::Timer::Class());
}
rt::Ref<rt::Label> Window1::Label34() {
    return control_<rt::Label>("Label34", rt::Label::Class());
}
rt::Ref<rt::Timer> Window1::Timer8() {
    return control_<rt::Timer>("Timer8", rt::Timer::Class());
}

rt::Ref<rt::MenuItem> Window1::EditMenu() {
    return menuItem_<rt::MenuItem>("EditMenu", rt::MenuItem::Class());
}
rt::Ref<rt::MenuItem> Window1::EditSelectAll() {
    return menuItem_<rt::MenuItem>("EditSelectAll", rt::MenuItem::Class());
}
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
rt::Ref<rt::QuitMenuItem> Window1::FileQuit() {
    return menuItem_<rt::QuitMenuItem>("FileQuit", rt::QuitMenuItem::Class());
}
