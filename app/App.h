#pragma once

#include "runtime/core/ClassTable.h"
#include "runtime/ui/Application.h"

// The application class: the runtime's Application with an empty constructor of its own. Start-up
// makes its one instance and hands it to the runtime, which keeps it; the program never reads it
// again.
class App : public rt::Application {
  public:
    // Registers the class under "App"; a second run changes nothing.
    static void ctblinit_();
    // The registered class, registered first when needed.
    static const rt::ClassTable& Lookup_();

    // Does nothing.
    void Constructor() override {}
};
