/*
 * Swaps handlers in the window class's method table for recording ones while a recorder lives; the
 * fixture's recorder member is built before its constructor body opens the window, so the bindings
 * pick up the recording entries.
 */
#include "GameWindowFixture.h"

#include <string_view>

#include "app/Startup.h"

namespace {

bool isRecorded(std::string_view name) {
    // A bare suffix doesn't count: something must precede it.
    for (std::string_view suffix :
         {"_TextChange", "_GotFocus", "_Action", "_DoubleClick", "_KeyDown"})
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            return true;
    return name == "Window1.Event_Open";
}

rt::ClassTable& window1Table() {
    return rt::RuntimeNewClass("Window1.Window1", nullptr, {});
}

}  // namespace

HandlerRecorder::HandlerRecorder() {
    Window1::ctblinit_();
    rt::ClassTable& table = window1Table();
    saved_.assign(table.ownMethods().begin(), table.ownMethods().end());
    std::vector<rt::MethodEntry> swapped = saved_;
    // Each new entry shares ownership of the log, so a copy that outlives the recorder can still
    // write to it.
    for (rt::MethodEntry& entry : swapped)
        if (isRecorded(entry.name))
            entry.invoke = [calls = calls_, name = entry.name](rt::Object&,
                                                               std::span<const rt::Value>) {
                calls->push_back(name);
                return rt::Value();
            };
    rt::RuntimeNewVtable(table, swapped);
}

HandlerRecorder::~HandlerRecorder() {
    rt::RuntimeNewVtable(window1Table(), saved_);
}

GameWindowTest::GameWindowTest() {
    initialize();
    NewAppInstance_();
    window = Window1::Window1_();
}
