#pragma once

#include "runtime/core/ClassTable.h"
#include "runtime/core/Object.h"
#include "runtime/ui/MenuBar.h"

// The application's one menu bar: File (Quit) and Edit (Undo, Cut, Copy, Paste, Delete, Select
// All, two separators). The application object and every game window use the same instance. No
// item has a handler of the program's own: Quit is the runtime's quit item, and the Edit items do
// what the runtime does with them.
class MainMenuBar : public rt::MenuBar {
  public:
    // Registers the class under "MainMenuBar.MainMenuBar"; a second run changes nothing.
    static void ctblinit_();
    // The registered class, registered first when needed.
    static const rt::ClassTable& Lookup_();

    // The one menu bar, built on the first call (the platform's accessor
    // `MainMenuBar.MainMenuBar`); never nil. An exception while it is built leaves the instance nil
    // and passes on.
    static rt::Ref<MainMenuBar> MainMenuBar_();
    // The instance, nil until the first MainMenuBar_() and again after teardown's release.
    static rt::Ref<MainMenuBar> implicitInstance_;
    // Static teardown's release: empties implicitInstance_, then drops the reference.
    static void implicitInstance_Exit_();

    // Builds the File menu, then the Edit menu, through the method table.
    void Constructor() override;
    // Builds the File menu with its Quit item.
    void Untitled0();
    // Builds the Edit menu with its eight entries.
    void Untitled1();
};
