#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include <QObject>
#include <QTimer>

#include "runtime/core/Object.h"
#include "runtime/present/Presenter.h"

class QEventLoop;
class QWidget;

namespace rt {
class Control;
class MenuItem;
class RectControl;
class Window;
}  // namespace rt

namespace rt::present {

class QtControlView;
class QtWindowView;

// The desktop presenter: one top-level widget per open window, whose content area is the design
// Width x Height, and one widget per visual control, stacked in creation order. The model stays
// authoritative: every change reaches the widgets through the notifications, and the widgets
// report only what a person did (an edit, a press, a click or Tab that moved the focus, a close
// button, Return, a menu choice). The runtime's timers run on one precise QTimer that is always
// set to the next deadline, so an idle program costs nothing.
class QtPresenter : public Presenter {
  public:
    enum class TabDirection { Forward, Backward };

    // Needs a QApplication.
    QtPresenter();
    ~QtPresenter() override;

    void windowCreated(Window& window) override;
    void controlCreated(Window& window, Control& control) override;
    void windowShown(Window& window) override;
    void windowHidden(Window& window) override;
    void windowClosed(Window& window) override;
    void propertyChanged(Object& target, PropertyId property) override;
    void focusMoved(Window& window, RectControl* from, RectControl* to) override;
    void refreshRequested(RectControl& control) override;
    void menuBarSet(Window* window, MenuItem* bar) override;
    void menuItemAppended(MenuItem& menu, MenuItem& item) override;
    void messageBox(const String& text) override;
    void unhandledException(const std::string& description) override;
    void runEventLoop(EventLoop& loop) override;
    void scheduleChanged(EventLoop& loop) override;

    // The widgets that show a window or a control; nil when none does (a closed window, a timer).
    QtWindowView* viewOf(const Window& window) const;
    QtControlView* viewOf(const Control& control) const;
    QWidget* widgetOf(const Control& control) const;

    // Puts a control's widget into the widget of its InitialParent (or the window's content area)
    // at its design rectangle, which counts from the window's content area. With `withChildren`
    // the controls placed inside it follow.
    void place(QtControlView& view, bool withChildren);

    // The person's input, as the views report it. Each runs the model and then settles the loop.
    void userFocus(RectControl& control);
    void userTab(RectControl& from, TabDirection direction);
    void userTab(Window& window, TabDirection direction);
    void userChoose(const Ref<MenuItem>& item, QWidget* focusedWidget);

    // A text field took the focus or a key: its cursor blinks for a while from now.
    void keepCursorBlinking();

    // After any input: ends the running loop once the application has finished, otherwise sets the
    // timer to the next deadline.
    void settle();

  private:
    struct ViewDeleter {
        void operator()(QtWindowView* view) const;
    };
    using WindowViewPtr = std::unique_ptr<QtWindowView, ViewDeleter>;

    QtWindowView& ensureView(Window& window);
    void updateMenuBars();
    void scheduleMenuUpdate();
    void rearmTimer();
    void fireTimers();
    // The menu bar a window shows: its own, else the application's.
    MenuItem* menuBarFor(const Window& window) const;

    QObject context_;  // receiver of the timer and of deferred work
    QTimer timer_;
    QTimer blinkTimer_;    // ends the text cursor's blinking
    int cursorFlashTime_;  // the platform's blinking period
    QEventLoop* running_ = nullptr;
    std::unordered_map<const Window*, WindowViewPtr> windows_;
    std::unordered_map<const Control*, QtControlView*> controls_;  // owned by their window views
    int menuGeneration_ = 0;  // bumped by every change of a menu tree
    bool menuUpdateQueued_ = false;
    Presenter* previous_ = nullptr;
    bool installed_ = false;

    friend void InstallDesktopPresenter();
    friend void ShutdownDesktopPresenter();
};

// Creates the QApplication, on the calling thread and before any other part of Qt is used, and
// installs the desktop presenter as the runtime's presenter. RuntimeInit calls it in a program
// linked with objrt_desktop (DefaultPresenter.h). When the platform cannot start, most often
// because no display answers, it says so in one line on standard error and ends the process
// with status 1. Where a QApplication exists already, the presenter is installed on it.
void InstallDesktopPresenter();
// Closes what is left of the desktop (widgets, the QApplication), and puts the earlier presenter
// back. RuntimeExit calls it.
void ShutdownDesktopPresenter();

}  // namespace rt::present
