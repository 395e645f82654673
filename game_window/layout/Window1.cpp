/*
 * Registers the game window's class with the runtime and hands out its implicit instance. A single
 * list describes the window's own operations, and registration walks it once to fill both the
 * method table, keyed by full names such as Window1.NextWord, and the reflection records, which
 * keep the bare names. Three window events are then tied to methods by full name. Callers come in
 * through Window1_, which reuses the window the runtime already holds or creates one, with Lookup_
 * registering the class first if that has not happened yet.
 */
#include "game_window/layout/Window1.h"

#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/ui/Runtime.h"

namespace {

// The creation batches carry the attribute "Hidden" besides their public scope.
enum class Scope { Public, Hidden };
using enum Scope;

// One row of the list below, and the single source for both tables: the method entry takes name,
// signature and invoke, while the reflection record takes name, signature and scope. Keeping them
// in one row prevents the two tables from drifting apart when an operation is added or moved.
struct OwnOperation {
    // The pointers are not owned. The list fills them with string literals, which live as long as
    // the program, so rows can be copied and moved freely; a pointer into a temporary string would
    // dangle.
    const char* name;  // without the class name
    // Plain text that the compiler does not compare with the member function beside it, so a
    // changed parameter or return type has to be changed here by hand as well.
    const char* signature;
    rt::Invoker invoke;
    // Hidden does not replace the public scope. It only adds a second attribute to the reflection
    // record, and the method entry is built the same way for both values.
    Scope scope;
};

// The class's own operations in method-table order.
std::vector<OwnOperation> ownOperations() {
    // Position matters: the loop in ctblinit_ appends in this order, so moving a row moves its
    // method entry and its reflection record. The order is not alphabetical or grouped by kind;
    // CreateList401, for example, stands between CheckG3 and CheckG4. The three batch operations
    // have a leading underscore in their listed names but a trailing one in C++, where an
    // underscore followed by a capital is reserved. All 28 letter boxes have a TextChange row, but
    // boxes 4, 8, 12, 16, 20, 24 and 28 have no GotFocus row. The braces copy their elements into
    // the vector, so an invoker must be copyable.
    return {
        {"Layout", "(  )", rt::invoker(&Window1::Layout), Public},
        {"CreateControls", "(  )", rt::invoker(&Window1::CreateControls), Public},
        {"_CreateControls0", "(  )", rt::invoker(&Window1::CreateControls0_), Hidden},
        {"_CreateControls1", "(  )", rt::invoker(&Window1::CreateControls1_), Hidden},
        {"_CreateControls2", "(  )", rt::invoker(&Window1::CreateControls2_), Hidden},
        {"Canvas1", "(  ) as Canvas", rt::invoker(&Window1::Canvas1), Public},
        {"Label9", "(  ) as Label", rt::invoker(&Window1::Label9), Public},
        {"Label7", "(  ) as Label", rt::invoker(&Window1::Label7), Public},
        {"Label1", "(  ) as Label", rt::invoker(&Window1::Label1), Public},
        {"TextField1", "(  ) as TextField", rt::invoker(&Window1::TextField1), Public},
        {"TextField2", "(  ) as TextField", rt::invoker(&Window1::TextField2), Public},
        {"TextField3", "(  ) as TextField", rt::invoker(&Window1::TextField3), Public},
        {"TextField4", "(  ) as TextField", rt::invoker(&Window1::TextField4), Public},
        {"Label3", "(  ) as Label", rt::invoker(&Window1::Label3), Public},
        {"Timer1", "(  ) as Timer", rt::invoker(&Window1::Timer1), Public},
        {"TextField5", "(  ) as TextField", rt::invoker(&Window1::TextField5), Public},
        {"TextField6", "(  ) as TextField", rt::invoker(&Window1::TextField6), Public},
        {"TextField7", "(  ) as TextField", rt::invoker(&Window1::TextField7), Public},
        {"TextField8", "(  ) as TextField", rt::invoker(&Window1::TextField8), Public},
        {"TextField9", "(  ) as TextField", rt::invoker(&Window1::TextField9), Public},
        {"TextField10", "(  ) as TextField", rt::invoker(&Window1::TextField10), Public},
        {"TextField11", "(  ) as TextField", rt::invoker(&Window1::TextField11), Public},
        {"TextField12", "(  ) as TextField", rt::invoker(&Window1::TextField12), Public},
        {"TextField13", "(  ) as TextField", rt::invoker(&Window1::TextField13), Public},
        {"TextField14", "(  ) as TextField", rt::invoker(&Window1::TextField14), Public},
        {"TextField15", "(  ) as TextField", rt::invoker(&Window1::TextField15), Public},
        {"TextField16", "(  ) as TextField", rt::invoker(&Window1::TextField16), Public},
        {"TextField17", "(  ) as TextField", rt::invoker(&Window1::TextField17), Public},
        {"TextField18", "(  ) as TextField", rt::invoker(&Window1::TextField18), Public},
        {"TextField19", "(  ) as TextField", rt::invoker(&Window1::TextField19), Public},
        {"TextField20", "(  ) as TextField", rt::invoker(&Window1::TextField20), Public},
        {"TextField21", "(  ) as TextField", rt::invoker(&Window1::TextField21), Public},
        {"TextField22", "(  ) as TextField", rt::invoker(&Window1::TextField22), Public},
        {"TextField23", "(  ) as TextField", rt::invoker(&Window1::TextField23), Public},
        {"TextField24", "(  ) as TextField", rt::invoker(&Window1::TextField24), Public},
        {"TextField25", "(  ) as TextField", rt::invoker(&Window1::TextField25), Public},
        {"TextField26", "(  ) as TextField", rt::invoker(&Window1::TextField26), Public},
        {"TextField27", "(  ) as TextField", rt::invoker(&Window1::TextField27), Public},
        {"TextField28", "(  ) as TextField", rt::invoker(&Window1::TextField28), Public},
        {"Label4", "(  ) as Label", rt::invoker(&Window1::Label4), Public},
        {"Timer2", "(  ) as Timer", rt::invoker(&Window1::Timer2), Public},
        {"Label5", "(  ) as Label", rt::invoker(&Window1::Label5), Public},
        {"Timer3", "(  ) as Timer", rt::invoker(&Window1::Timer3), Public},
        {"Label6", "(  ) as Label", rt::invoker(&Window1::Label6), Public},
        {"Timer4", "(  ) as Timer", rt::invoker(&Window1::Timer4), Public},
        {"Label8", "(  ) as Label", rt::invoker(&Window1::Label8), Public},
        {"Canvas2", "(  ) as Canvas", rt::invoker(&Window1::Canvas2), Public},
        {"Canvas3", "(  ) as Canvas", rt::invoker(&Window1::Canvas3), Public},
        {"Canvas4", "(  ) as Canvas", rt::invoker(&Window1::Canvas4), Public},
        {"Canvas5", "(  ) as Canvas", rt::invoker(&Window1::Canvas5), Public},
        {"Canvas6", "(  ) as Canvas", rt::invoker(&Window1::Canvas6), Public},
        {"Label2", "(  ) as Label", rt::invoker(&Window1::Label2), Public},
        {"Timer5", "(  ) as Timer", rt::invoker(&Window1::Timer5), Public},
        {"Timer6", "(  ) as Timer", rt::invoker(&Window1::Timer6), Public},
        {"BevelButton1", "(  ) as BevelButton", rt::invoker(&Window1::BevelButton1), Public},
        {"Label10", "(  ) as Label", rt::invoker(&Window1::Label10), Public},
        {"Label11", "(  ) as Label", rt::invoker(&Window1::Label11), Public},
        {"Label12", "(  ) as Label", rt::invoker(&Window1::Label12), Public},
        {"Label13", "(  ) as Label", rt::invoker(&Window1::Label13), Public},
        {"Label14", "(  ) as Label", rt::invoker(&Window1::Label14), Public},
        {"Label15", "(  ) as Label", rt::invoker(&Window1::Label15), Public},
        {"Label16", "(  ) as Label", rt::invoker(&Window1::Label16), Public},
        {"Label17", "(  ) as Label", rt::invoker(&Window1::Label17), Public},
        {"Label18", "(  ) as Label", rt::invoker(&Window1::Label18), Public},
        {"Label19", "(  ) as Label", rt::invoker(&Window1::Label19), Public},
        {"Label20", "(  ) as Label", rt::invoker(&Window1::Label20), Public},
        {"Label21", "(  ) as Label", rt::invoker(&Window1::Label21), Public},
        {"Label22", "(  ) as Label", rt::invoker(&Window1::Label22), Public},
        {"Label23", "(  ) as Label", rt::invoker(&Window1::Label23), Public},
        {"Label24", "(  ) as Label", rt::invoker(&Window1::Label24), Public},
        {"Label25", "(  ) as Label", rt::invoker(&Window1::Label25), Public},
        {"Label26", "(  ) as Label", rt::invoker(&Window1::Label26), Public},
        {"Label27", "(  ) as Label", rt::invoker(&Window1::Label27), Public},
        {"Label28", "(  ) as Label", rt::invoker(&Window1::Label28), Public},
        {"BevelButton3", "(  ) as BevelButton", rt::invoker(&Window1::BevelButton3), Public},
        {"Label29", "(  ) as Label", rt::invoker(&Window1::Label29), Public},
        {"Label30", "(  ) as Label", rt::invoker(&Window1::Label30), Public},
        {"Label31", "(  ) as Label", rt::invoker(&Window1::Label31), Public},
        {"Label32", "(  ) as Label", rt::invoker(&Window1::Label32), Public},
        {"Label33", "(  ) as Label", rt::invoker(&Window1::Label33), Public},
        {"Timer7", "(  ) as Timer", rt::invoker(&Window1::Timer7), Public},
        {"Label34", "(  ) as Label", rt::invoker(&Window1::Label34), Public},
        {"Timer8", "(  ) as Timer", rt::invoker(&Window1::Timer8), Public},
        {"Canvas1_DoubleClick", "( Canvas, Int32, Int32 )",
         rt::invoker(&Window1::Canvas1_DoubleClick), Public},
        {"Canvas1_KeyDown", "( Canvas, String ) as Boolean", rt::invoker(&Window1::Canvas1_KeyDown),
         Public},
        {"TextField1_TextChange", "( TextField )", rt::invoker(&Window1::TextField1_TextChange),
         Public},
        {"TextField1_GotFocus", "( TextField )", rt::invoker(&Window1::TextField1_GotFocus),
         Public},
        {"TextField2_TextChange", "( TextField )", rt::invoker(&Window1::TextField2_TextChange),
         Public},
        {"TextField2_GotFocus", "( TextField )", rt::invoker(&Window1::TextField2_GotFocus),
         Public},
        {"TextField3_TextChange", "( TextField )", rt::invoker(&Window1::TextField3_TextChange),
         Public},
        {"TextField3_GotFocus", "( TextField )", rt::invoker(&Window1::TextField3_GotFocus),
         Public},
        {"TextField4_TextChange", "( TextField )", rt::invoker(&Window1::TextField4_TextChange),
         Public},
        {"Timer1_Action", "( Timer )", rt::invoker(&Window1::Timer1_Action), Public},
        {"TextField5_TextChange", "( TextField )", rt::invoker(&Window1::TextField5_TextChange),
         Public},
        {"TextField5_GotFocus", "( TextField )", rt::invoker(&Window1::TextField5_GotFocus),
         Public},
        {"TextField6_TextChange", "( TextField )", rt::invoker(&Window1::TextField6_TextChange),
         Public},
        {"TextField6_GotFocus", "( TextField )", rt::invoker(&Window1::TextField6_GotFocus),
         Public},
        {"TextField7_TextChange", "( TextField )", rt::invoker(&Window1::TextField7_TextChange),
         Public},
        {"TextField7_GotFocus", "( TextField )", rt::invoker(&Window1::TextField7_GotFocus),
         Public},
        {"TextField8_TextChange", "( TextField )", rt::invoker(&Window1::TextField8_TextChange),
         Public},
        {"TextField9_TextChange", "( TextField )", rt::invoker(&Window1::TextField9_TextChange),
         Public},
        {"TextField9_GotFocus", "( TextField )", rt::invoker(&Window1::TextField9_GotFocus),
         Public},
        {"TextField10_TextChange", "( TextField )", rt::invoker(&Window1::TextField10_TextChange),
         Public},
        {"TextField10_GotFocus", "( TextField )", rt::invoker(&Window1::TextField10_GotFocus),
         Public},
        {"TextField11_TextChange", "( TextField )", rt::invoker(&Window1::TextField11_TextChange),
         Public},
        {"TextField11_GotFocus", "( TextField )", rt::invoker(&Window1::TextField11_GotFocus),
         Public},
        {"TextField12_TextChange", "( TextField )", rt::invoker(&Window1::TextField12_TextChange),
         Public},
        {"TextField13_TextChange", "( TextField )", rt::invoker(&Window1::TextField13_TextChange),
         Public},
        {"TextField13_GotFocus", "( TextField )", rt::invoker(&Window1::TextField13_GotFocus),
         Public},
        {"TextField14_TextChange", "( TextField )", rt::invoker(&Window1::TextField14_TextChange),
         Public},
        {"TextField14_GotFocus", "( TextField )", rt::invoker(&Window1::TextField14_GotFocus),
         Public},
        {"TextField15_TextChange", "( TextField )", rt::invoker(&Window1::TextField15_TextChange),
         Public},
        {"TextField15_GotFocus", "( TextField )", rt::invoker(&Window1::TextField15_GotFocus),
         Public},
        {"TextField16_TextChange", "( TextField )", rt::invoker(&Window1::TextField16_TextChange),
         Public},
        {"TextField17_TextChange", "( TextField )", rt::invoker(&Window1::TextField17_TextChange),
         Public},
        {"TextField17_GotFocus", "( TextField )", rt::invoker(&Window1::TextField17_GotFocus),
         Public},
        {"TextField18_TextChange", "( TextField )", rt::invoker(&Window1::TextField18_TextChange),
         Public},
        {"TextField18_GotFocus", "( TextField )", rt::invoker(&Window1::TextField18_GotFocus),
         Public},
        {"TextField19_TextChange", "( TextField )", rt::invoker(&Window1::TextField19_TextChange),
         Public},
        {"TextField19_GotFocus", "( TextField )", rt::invoker(&Window1::TextField19_GotFocus),
         Public},
        {"TextField20_TextChange", "( TextField )", rt::invoker(&Window1::TextField20_TextChange),
         Public},
        {"TextField21_TextChange", "( TextField )", rt::invoker(&Window1::TextField21_TextChange),
         Public},
        {"TextField21_GotFocus", "( TextField )", rt::invoker(&Window1::TextField21_GotFocus),
         Public},
        {"TextField22_TextChange", "( TextField )", rt::invoker(&Window1::TextField22_TextChange),
         Public},
        {"TextField22_GotFocus", "( TextField )", rt::invoker(&Window1::TextField22_GotFocus),
         Public},
        {"TextField23_TextChange", "( TextField )", rt::invoker(&Window1::TextField23_TextChange),
         Public},
        {"TextField23_GotFocus", "( TextField )", rt::invoker(&Window1::TextField23_GotFocus),
         Public},
        {"TextField24_TextChange", "( TextField )", rt::invoker(&Window1::TextField24_TextChange),
         Public},
        {"TextField25_TextChange", "( TextField )", rt::invoker(&Window1::TextField25_TextChange),
         Public},
        {"TextField25_GotFocus", "( TextField )", rt::invoker(&Window1::TextField25_GotFocus),
         Public},
        {"TextField26_TextChange", "( TextField )", rt::invoker(&Window1::TextField26_TextChange),
         Public},
        {"TextField26_GotFocus", "( TextField )", rt::invoker(&Window1::TextField26_GotFocus),
         Public},
        {"TextField27_TextChange", "( TextField )", rt::invoker(&Window1::TextField27_TextChange),
         Public},
        {"TextField27_GotFocus", "( TextField )", rt::invoker(&Window1::TextField27_GotFocus),
         Public},
        {"TextField28_TextChange", "( TextField )", rt::invoker(&Window1::TextField28_TextChange),
         Public},
        {"Timer2_Action", "( Timer )", rt::invoker(&Window1::Timer2_Action), Public},
        {"Timer3_Action", "( Timer )", rt::invoker(&Window1::Timer3_Action), Public},
        {"Timer4_Action", "( Timer )", rt::invoker(&Window1::Timer4_Action), Public},
        {"Timer5_Action", "( Timer )", rt::invoker(&Window1::Timer5_Action), Public},
        {"Timer6_Action", "( Timer )", rt::invoker(&Window1::Timer6_Action), Public},
        {"BevelButton1_Action", "( BevelButton )", rt::invoker(&Window1::BevelButton1_Action),
         Public},
        {"BevelButton3_Action", "( BevelButton )", rt::invoker(&Window1::BevelButton3_Action),
         Public},
        {"Timer7_Action", "( Timer )", rt::invoker(&Window1::Timer7_Action), Public},
        {"Timer8_Action", "( Timer )", rt::invoker(&Window1::Timer8_Action), Public},
        {"EditMenu", "(  ) as MenuItem", rt::invoker(&Window1::EditMenu), Public},
        {"EditSelectAll", "(  ) as MenuItem", rt::invoker(&Window1::EditSelectAll), Public},
        {"EditSeparator2", "(  ) as MenuItem", rt::invoker(&Window1::EditSeparator2), Public},
        {"EditClear", "(  ) as MenuItem", rt::invoker(&Window1::EditClear), Public},
        {"EditPaste", "(  ) as MenuItem", rt::invoker(&Window1::EditPaste), Public},
        {"EditCopy", "(  ) as MenuItem", rt::invoker(&Window1::EditCopy), Public},
        {"EditCut", "(  ) as MenuItem", rt::invoker(&Window1::EditCut), Public},
        {"EditSeparator1", "(  ) as MenuItem", rt::invoker(&Window1::EditSeparator1), Public},
        {"EditUndo", "(  ) as MenuItem", rt::invoker(&Window1::EditUndo), Public},
        {"FileMenu", "(  ) as MenuItem", rt::invoker(&Window1::FileMenu), Public},
        {"FileQuit", "(  ) as QuitMenuItem", rt::invoker(&Window1::FileQuit), Public},
        {"Event_Open", "(  )", rt::invoker(&Window1::Event_Open), Public},
        {"CheckG1", "(  )", rt::invoker(&Window1::CheckG1), Public},
        {"CheckG2", "(  )", rt::invoker(&Window1::CheckG2), Public},
        {"CheckG3", "(  )", rt::invoker(&Window1::CheckG3), Public},
        {"CreateList401", "(  )", rt::invoker(&Window1::CreateList401), Public},
        {"CheckG4", "(  )", rt::invoker(&Window1::CheckG4), Public},
        {"CheckG5", "(  )", rt::invoker(&Window1::CheckG5), Public},
        {"CheckG6", "(  )", rt::invoker(&Window1::CheckG6), Public},
        {"CheckG7", "(  )", rt::invoker(&Window1::CheckG7), Public},
        {"CorrectGuess", "(  )", rt::invoker(&Window1::CorrectGuess), Public},
        {"ResetTextFields", "(  )", rt::invoker(&Window1::ResetTextFields), Public},
        {"NextWord", "(  )", rt::invoker(&Window1::NextWord), Public},
        {"HideCards", "(  )", rt::invoker(&Window1::HideCards), Public},
        {"ListCurrentWord", "(  )", rt::invoker(&Window1::ListCurrentWord), Public},
        {"ClearList", "(  )", rt::invoker(&Window1::ClearList), Public},
        {"ShowHint", "(  )", rt::invoker(&Window1::ShowHint), Public},
    };
}

}  // namespace

// Builds the class table in a fixed sequence: create the class under its parent, collect methods
// and reflection records, install the method table, then bind the events. It creates no window;
// the factory passed along is only stored knowledge of how to make one, and the instance comes
// from Window1_.
void Window1::ctblinit_() {
    // Makes a repeated call harmless. Without this return a second call would create the class
    // again and append every reflection record a second time. Lookup_ tests the same condition,
    // but this guard also covers a direct call.
    if (rt::RuntimeClassRegistered(kClassName))
        return;
    // The parent's table is an argument, so rt::Window::Class() has returned before the new class
    // is created. The factory captures nothing and can therefore outlive this call. It returns the
    // new window as a plain object reference, which is why Window1_ has to cast the result back
    // before using it as a window.
    rt::ClassTable& table = rt::RuntimeNewClass(std::string(kClassName), &rt::Window::Class(), [] {
        return rt::Ref<rt::Object>(rt::make<Window1>());
    });

    // Collected locally first, because the method table is installed in one call after the loop,
    // whereas the reflection records go straight into the class table as the loop runs.
    std::vector<rt::MethodEntry> methods;
    // The list is a temporary that the range-for keeps alive until the loop ends. Binding by
    // non-const reference lets the body move each invoker out, which is fine because nobody reads
    // the list afterwards.
    for (OwnOperation& op : ownOperations()) {
        // The class prefix is added here and nowhere else, so the row NextWord becomes the entry
        // Window1.NextWord. After this line op.invoke is moved from; the rest of the body uses
        // only the name, signature and scope, which the move leaves untouched.
        methods.push_back({std::string("Window1.") + op.name, op.signature, std::move(op.invoke)});
        // Starts every record with the public scope, whatever op.scope says, and uses the bare
        // name without the class prefix. An ordinary operation such as CheckG1 ends up with this
        // one attribute.
        rt::ReflectionRecord record{op.name, op.signature, {{"__Scope", "Public"}}};
        // The row _CreateControls0, for example, ends with two attributes: __Scope with the value
        // Public, then Hidden with an empty value.
        if (op.scope == Hidden)
            record.attributes.push_back({"Hidden", ""});
        // Appended in the same pass as the method entry, so the records added here run parallel to
        // the methods vector. Skipping or reordering one side alone would break that
        // correspondence.
        table.reflection().push_back(std::move(record));
    }
    // Must come after the loop, since it hands over the finished vector; methods is moved from and
    // not used again. The reflection records need no such step, having been written into the table
    // directly.
    rt::RuntimeNewVtable(table, std::move(methods));

    // Events are bound by text, so each name must match an entry made in the loop, prefix
    // included. Renaming a row such as Layout therefore means changing the string here too, and
    // the compiler will not notice a mismatch. Binding follows the installation of the method
    // table so that the named entries already exist.
    table.bindEvent(rt::Window::kLayout, "Window1.Layout");
    table.bindEvent(rt::Window::kCreateControls, "Window1.CreateControls");
    // The bound name is Event_Open, unlike the two bindings above, whose operations carry the name
    // of the event itself.
    table.bindEvent(rt::Window::kOpen, "Window1.Event_Open");
}

// Registers on demand, so callers need no separate start-up step and may ask for the table at any
// time. The first call does the whole registration; later ones only perform the check and the
// search by name.
const rt::ClassTable& Window1::Lookup_() {
    if (!rt::RuntimeClassRegistered(kClassName))
        ctblinit_();
    // The result is dereferenced without a null check. That relies on the lines above: the class
    // was either registered already or has just been registered under this same kClassName.
    return *rt::RuntimeFindClass(kClassName);
}

// More than a plain getter: when the runtime holds no window under this class name, the call
// creates one and runs its constructor before returning. Code that merely wants to look at the
// window can thus bring it into being, while a call that finds an existing window leaves its state
// alone.
rt::Ref<Window1> Window1::Window1_() {
    // Looked up by class name alone, before the class is known to be registered. An empty
    // reference is the normal answer when there is no such window yet, and leads into the creation
    // branch.
    rt::Ref<rt::Window> window = rt::GetImplicitWindow_(kClassName);
    if (!window) {
        // Fetched before the object is made, because creation needs the class table; on first use
        // this is where the registration happens. The same table then serves the cast in the next
        // statement.
        const rt::ClassTable& table = Lookup_();
        // The object arrives as a general reference. The cast yields an rt::Window, the type of
        // the local variable, but is given the table of Window1, the more specific class.
        // Construction is a separate step below, so at this point the window exists without having
        // been laid out or opened.
        window = rt::RuntimeCheckCast<rt::Window>(rt::RuntimeNewObject(table), table);
        // Builds the window (Layout, CreateControls) and opens it, which starts a game.
        window->Constructor();
    }
    // Both paths meet here, holding only an rt::Window reference. The table is asked for again
    // because the one above is local to the creation branch; when the window already existed, this
    // is the only lookup in the call.
    return rt::RuntimeCheckCast<Window1>(window, Lookup_());
}
