#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/core/Delegate.h"
#include "runtime/present/qt/QtPresenter.h"
#include "runtime/present/qt/QtWindowView.h"
#include "runtime/ui/Window.h"

namespace rt {
class MenuBar;
}

namespace rt::present {

// A handler that runs `body` and answers nothing.
Ref<Delegate> Handler(std::function<void()> body, const std::string& signature);

// The program's menu bar: File (Quit) and Edit (Undo, Cut, Copy, Paste, Delete, Select All), with
// their names, texts and shortcuts.
Ref<MenuBar> BuildMenus();

// Each test gets a fresh runtime and a fresh desktop presenter on Qt's offscreen platform, and
// builds its windows the way the program does: the controls are made in the window's
// CreateControls event, so the presenter sees the same order of notifications.
class QtPresenterTest : public ::testing::Test {
  protected:
    struct Design {
        int width = 1024;
        int height = 768;
        int placement = 0;
        std::string title = "Design";
    };

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Builds and opens a window; `build` adds its controls.
    Ref<Window> open(const std::function<void(Window&)>& build, const Design& design);
    Ref<Window> open(const std::function<void(Window&)>& build) { return open(build, Design{}); }

    // Makes a control of class T, registers it under `name` and gives it its rectangle.
    template <class T>
    static Ref<T> add(Window& window, const char* name, int left, int top, int width, int height) {
        Ref<T> control = make<T>();
        window.AddControl_(name, control);
        control->setLeft(left);
        control->setTop(top);
        control->setWidth(width);
        control->setHeight(height);
        return control;
    }

    QtPresenter& presenter() { return *presenter_; }
    QtWindowView& view(const Window& window);
    template <class W>
    W& widget(const Control& control) {
        W* w = dynamic_cast<W*>(presenter_->widgetOf(control));
        if (!w)
            throw std::runtime_error("no widget of that kind for " + control.Name().str());
        return *w;
    }
    // Makes the window the active one, as a person's click on it would.
    void activate(const Window& window);

  private:
    std::unique_ptr<QtPresenter> presenter_;
    Presenter* previous_ = nullptr;
};

}  // namespace rt::present
