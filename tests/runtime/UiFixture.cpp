/*
 * Registers the test classes with the runtime and connects controls to window methods by name.
 * Each class table is made on the first call of its Class() and shared afterwards; asking for it
 * also asks for the parent's table, so parents are registered first. The tables carry the factory
 * for new objects, and bind() finds its handlers in them.
 */
#include "tests/runtime/UiFixture.h"

rt::ClassTable& TestWindow::Class() {
    // The lambda finishes the method entries and event bindings before the table is handed to
    // anyone.
    static rt::ClassTable& table = []() -> rt::ClassTable& {
        rt::ClassTable& t = rt::RuntimeNewClass("TestWindow.TestWindow", &rt::Window::Class(), [] {
            return rt::Ref<rt::Object>(rt::make<TestWindow>());
        });
        // These names are what bindEvent below and the tests' bind() calls refer to, so a renamed
        // entry must be changed there too.
        rt::RuntimeNewVtable(
            t,
            {
                {"TestWindow.Layout", "(  )", rt::invoker(&TestWindow::Layout)},
                {"TestWindow.CreateControls", "(  )", rt::invoker(&TestWindow::CreateControls)},
                {"TestWindow.Event_Open", "(  )", rt::invoker(&TestWindow::Event_Open)},
                {"TestWindow.Event_Close", "(  )", rt::invoker(&TestWindow::Event_Close)},
                {"TestWindow.TextChange", "( TextField )", rt::invoker(&TestWindow::TextChange)},
                {"TestWindow.GotFocus", "( TextField )", rt::invoker(&TestWindow::GotFocus)},
                {"TestWindow.PushAction", "( PushButton )", rt::invoker(&TestWindow::PushAction)},
                {"TestWindow.BevelAction", "( BevelButton )",
                 rt::invoker(&TestWindow::BevelAction)},
                {"TestWindow.TimerAction", "( Timer )", rt::invoker(&TestWindow::TimerAction)},
                {"TestWindow.DoubleClick", "( Canvas, Int32, Int32 )",
                 rt::invoker(&TestWindow::DoubleClick)},
                {"TestWindow.KeyDown", "( Canvas, String ) as Boolean",
                 rt::invoker(&TestWindow::KeyDown)},
            });
        t.bindEvent(rt::Window::kLayout, "TestWindow.Layout");
        t.bindEvent(rt::Window::kCreateControls, "TestWindow.CreateControls");
        t.bindEvent(rt::Window::kOpen, "TestWindow.Event_Open");
        t.bindEvent(rt::Window::kClose, "TestWindow.Event_Close");
        return t;
    }();
    return table;
}

rt::ClassTable& OtherWindow::Class() {
    // Adds no methods or events of its own; its parent is TestWindow's table rather than that of
    // Window.
    static rt::ClassTable& table =
        rt::RuntimeNewClass("OtherWindow.OtherWindow", &TestWindow::Class(),
                            [] { return rt::Ref<rt::Object>(rt::make<OtherWindow>()); });
    return table;
}

rt::ClassTable& TestTimer::Class() {
    static rt::ClassTable& table =
        rt::RuntimeNewClass("TestWindow.Timer1", &rt::Timer::Class(),
                            [] { return rt::Ref<rt::Object>(rt::make<TestTimer>()); });
    return table;
}

std::vector<std::string>& TestWindow::log() {
    // One list for all windows, which is why the UiTest constructor empties it before each test.
    static std::vector<std::string> lines;
    return lines;
}

void TestWindow::bind(rt::Control& control, int32_t eventIndex, const char* method,
                      const char* signature) {
    // The method is looked up by its full name, such as "TestWindow.TimerAction", and the delegate
    // is made for this window, so the handler runs on it and not on the control.
    const rt::ClassTable* table = classTable();
    rt::Ref<rt::Delegate> d = rt::RuntimeCreateDelegate(table->method(method), *this, signature, 1);
    rt::RuntimeAddEventHandler(control, eventIndex, d);
}
