#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Delegate.h"
#include "runtime/testing/Harness.h"
#include "runtime/ui/BevelButton.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/PushButton.h"
#include "runtime/ui/TextField.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"

// A program window as the program's classes make them: a class of its own whose parent is
// Window, window events bound by the class, control events bound through the method table. Every
// handler writes one line to log() and then runs the test's hook for it, if any.
class TestWindow : public rt::Window {
  public:
    static rt::ClassTable& Class();  // "TestWindow.TestWindow"
    static std::vector<std::string>& log();

    void Layout() { step("Layout", layout); }
    void CreateControls() { step("CreateControls", createControls); }
    void Event_Open() { step("Open", open); }
    void Event_Close() { step("Close", close); }

    void TextChange(rt::TextField& field) {
        control("TextChange", field, field.Name().str() + "=" + field.Text().str());
    }
    void GotFocus(rt::TextField& field) { control("GotFocus", field, field.Name().str()); }
    void PushAction(rt::PushButton& button) { control("Action", button, button.Name().str()); }
    void BevelAction(rt::BevelButton& button) { control("Action", button, button.Name().str()); }
    void TimerAction(rt::Timer& timer) { control("Timer", timer, timer.Name().str()); }
    void DoubleClick(rt::Canvas& canvas, int32_t x, int32_t y) {
        control("DoubleClick", canvas,
                canvas.Name().str() + " " + std::to_string(x) + "," + std::to_string(y));
    }
    bool KeyDown(rt::Canvas& canvas, const rt::String& key) {
        control("KeyDown", canvas, canvas.Name().str() + " " + key.str());
        return keyAnswer;
    }

    // A control made as the layout makes them: __New, its constructor, _AddControl.
    template <class C>
    rt::Ref<C> add(const rt::String& name, const rt::ClassTable& table = C::Class()) {
        rt::Ref<rt::Control> c = rt::ref_cast<rt::Control>(New_(table));
        c->Constructor();
        AddControl_(name, c);
        return rt::ref_cast<C>(ControlByName_(name));
    }
    // Binds a control event to one of this class's methods, as the layout does.
    void bind(rt::Control& control, int32_t eventIndex, const char* method, const char* signature);

    std::function<void(TestWindow&)> layout, createControls, open, close;
    std::function<void(rt::Control&)> onControlEvent;
    bool keyAnswer = true;

  private:
    void step(const char* what, const std::function<void(TestWindow&)>& hook) {
        log().push_back(std::string(what) + (shown() ? " shown" : ""));
        if (hook)
            hook(*this);
    }
    void control(const char* what, rt::Control& source, const std::string& detail) {
        log().push_back(std::string(what) + " " + detail);
        if (onControlEvent)
            onControlEvent(source);
    }
};

// A second program window class, to tell windows of different classes apart.
class OtherWindow : public TestWindow {
  public:
    static rt::ClassTable& Class();  // "OtherWindow.OtherWindow"
};

// A generated timer class as the program's windows have them.
class TestTimer : public rt::Timer {
  public:
    static rt::ClassTable& Class();  // "TestWindow.Timer1"
};

class UiTest : public ::testing::Test {
  protected:
    UiTest() { TestWindow::log().clear(); }

    // A new, not yet built window whose hooks the test may set before build().
    rt::Ref<TestWindow> make(const rt::ClassTable& table = TestWindow::Class()) {
        return rt::ref_cast<TestWindow>(rt::RuntimeNewObject(table));
    }
    rt::Ref<TestWindow> build(const rt::Ref<TestWindow>& w) {
        w->Constructor();
        return w;
    }
    std::vector<std::string>& log() { return TestWindow::log(); }

    rt::testing::Harness harness;
};
