#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Value.h"
#include "runtime/ui/Control.h"
#include "runtime/ui/Property.h"

namespace rt {

class MenuItem;
class RectControl;

// A window: its design properties, its controls by name (in creation order, which is also their
// stacking order), its keyboard focus and its menu bar. Program windows derive from it and
// register a class whose parent is Window::Class(); the window's own events (Layout, Open, Close)
// are bound by that class (ClassTable::bindEvent) and raised with RaiseClassEvent.
//
// Life: made by RuntimeNewObject, then Constructor() raises Layout, CreateControls, shows the
// window when Visible is True, then raises Open. From the start of Constructor until Close it is
// open: the runtime holds it, and GetImplicitWindow_ finds it. Close raises Close, stops its
// timers and lets it go once the running handler has returned; a closed window never opens again.
class Window : public Object {
  public:
    // EventIndex of the window's events.
    static constexpr int32_t kActivate = 0;
    static constexpr int32_t kAddMenuHandlers = 1;
    static constexpr int32_t kCancelClose = 2;
    static constexpr int32_t kClose = 3;
    static constexpr int32_t kConstructContextualMenu = 4;
    static constexpr int32_t kContentsChanged = 5;
    static constexpr int32_t kContextualMenuAction = 6;
    static constexpr int32_t kCreateControls = 7;
    static constexpr int32_t kDeactivate = 8;
    static constexpr int32_t kDragEnter = 9;
    static constexpr int32_t kDragExit = 10;
    static constexpr int32_t kDragOver = 11;
    static constexpr int32_t kDropObject = 12;
    static constexpr int32_t kEnableMenuItems = 13;
    static constexpr int32_t kKeyDown = 14;
    static constexpr int32_t kKeyUp = 15;
    static constexpr int32_t kLayout = 16;
    static constexpr int32_t kMaximize = 17;
    static constexpr int32_t kMinimize = 18;
    static constexpr int32_t kMouseDown = 19;
    static constexpr int32_t kMouseDrag = 20;
    static constexpr int32_t kMouseEnter = 21;
    static constexpr int32_t kMouseExit = 22;
    static constexpr int32_t kMouseMove = 23;
    static constexpr int32_t kMouseUp = 24;
    static constexpr int32_t kMouseWheel = 25;
    static constexpr int32_t kMoved = 26;
    static constexpr int32_t kOpen = 27;
    static constexpr int32_t kPaint = 28;
    static constexpr int32_t kResized = 29;
    static constexpr int32_t kResizing = 30;
    static constexpr int32_t kRestore = 31;
    static constexpr int32_t kSetupBindings = 32;

    enum class State { New, Open, Closed };

    // "Window"; its method table starts with "Window.Constructor", "Window.Close",
    // "Window.Show", "Window.Hide", "Window._AddControl", "Window._ControlByName",
    // "Window.__New", "Window.MenuBar.Get", "Window.MenuBar.Set", in this order.
    static ClassTable& Class();

    Window();
    ~Window() override;

    // Builds and opens the window (see above). Runs once; a second call does nothing.
    virtual void Constructor();
    // Shows the window and brings it to the front; nothing for a closed window.
    void Show();
    void Hide();
    // Raises CancelClose (a True answer keeps the window open) and Close, stops the window's
    // timers and drops it from the open windows. Safe from the window's own handlers: the window
    // stays valid until the handler returns. Nothing for a closed window.
    void Close();

    // "Window.__New": a new object of the class for this window (no constructor runs).
    Ref<Object> New_(const ClassTable& table);
    // "Window._AddControl": registers the control under the name (its Name becomes the name).
    // A second control under a name already taken raises RuntimeException.
    void AddControl_(const String& name, const Ref<Control>& control);
    // "Window._ControlByName": the control registered under the name (letter case ignored), the
    // same object for the window's life; nil when none.
    Ref<Control> ControlByName_(const String& name) const;
    // The controls in creation order.
    const std::vector<Ref<Control>>& controls() const { return controls_; }

    Ref<MenuItem> MenuBar() const;
    void setMenuBar(const Ref<MenuItem>& v);

    // The control holding the window's keyboard focus; nil when none.
    Ref<RectControl> Focus() const;

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    bool shown() const { return shown_; }  // shown and not hidden or closed since

    // Design properties.
    int32_t Placement() const { return placement_; }
    void setPlacement(int32_t v) { setProperty<&Window::placement_>(*this, v); }
    int32_t Width() const { return width_; }
    void setWidth(int32_t v) { setProperty<&Window::width_>(*this, v); }
    int32_t Height() const { return height_; }
    void setHeight(int32_t v) { setProperty<&Window::height_>(*this, v); }
    int32_t MinWidth() const { return minWidth_; }
    void setMinWidth(int32_t v) { setProperty<&Window::minWidth_>(*this, v); }
    int32_t MinHeight() const { return minHeight_; }
    void setMinHeight(int32_t v) { setProperty<&Window::minHeight_>(*this, v); }
    int32_t MaxWidth() const { return maxWidth_; }
    void setMaxWidth(int32_t v) { setProperty<&Window::maxWidth_>(*this, v); }
    int32_t MaxHeight() const { return maxHeight_; }
    void setMaxHeight(int32_t v) { setProperty<&Window::maxHeight_>(*this, v); }
    int32_t Frame() const { return frame_; }
    void setFrame(int32_t v) { setProperty<&Window::frame_>(*this, v); }
    bool Composite() const { return composite_; }
    void setComposite(bool v) { setProperty<&Window::composite_>(*this, v); }
    bool HasBackColor() const { return hasBackColor_; }
    void setHasBackColor(bool v) { setProperty<&Window::hasBackColor_>(*this, v); }
    Color BackColor() const { return backColor_; }
    void setBackColor(Color v) { setProperty<&Window::backColor_>(*this, v); }
    String Title() const { return title_; }
    void setTitle(const String& v) { setProperty<&Window::title_>(*this, v); }
    // Set before the window is built, Visible only decides whether Constructor shows it; later
    // True shows and False hides it.
    bool Visible() const { return visible_; }
    void setVisible(bool v);
    bool FullScreen() const { return fullScreen_; }
    void setFullScreen(bool v) { setProperty<&Window::fullScreen_>(*this, v); }
    bool MenuBarVisible() const { return menuBarVisible_; }
    void setMenuBarVisible(bool v) { setProperty<&Window::menuBarVisible_>(*this, v); }
    bool CloseButton() const { return closeButton_; }
    void setCloseButton(bool v) { setProperty<&Window::closeButton_>(*this, v); }
    bool Resizeable() const { return resizeable_; }
    void setResizeable(bool v) { setProperty<&Window::resizeable_>(*this, v); }
    bool LiveResize() const { return liveResize_; }
    void setLiveResize(bool v) { setProperty<&Window::liveResize_>(*this, v); }
    bool MaximizeButton() const { return maximizeButton_; }
    void setMaximizeButton(bool v) { setProperty<&Window::maximizeButton_>(*this, v); }
    bool MinimizeButton() const { return minimizeButton_; }
    void setMinimizeButton(bool v) { setProperty<&Window::minimizeButton_>(*this, v); }
    int32_t MacProcId() const { return macProcId_; }
    void setMacProcId(int32_t v) { setProperty<&Window::macProcId_>(*this, v); }

    // The person pressed the window's close button: the window closes as with Close, through the
    // event loop. Refused (false) for a window without one or a closed window.
    bool userClose();
    // The person pressed Return: the window's visible, enabled default push button is pressed.
    // False when there is none.
    bool userPressReturn();

    // Moves the focus (SetFocus and userFocus use it); raises LostFocus on the control that had it
    // and GotFocus on the new one when it changes.
    void moveFocus_(RectControl* to);

  private:
    State state_ = State::New;
    bool constructed_ = false;
    bool built_ = false;  // Layout and CreateControls are done: showing may happen now
    bool shown_ = false;
    std::vector<Ref<Control>> controls_;
    WeakRef<RectControl> focus_;
    Ref<MenuItem> menuBar_;

    int32_t placement_ = 0;
    int32_t width_ = 600;
    int32_t height_ = 400;
    int32_t minWidth_ = 64;
    int32_t minHeight_ = 64;
    int32_t maxWidth_ = 32000;
    int32_t maxHeight_ = 32000;
    int32_t frame_ = 0;
    bool composite_ = false;
    bool hasBackColor_ = false;
    Color backColor_{255, 255, 255};
    String title_;
    bool visible_ = true;
    bool fullScreen_ = false;
    bool menuBarVisible_ = true;
    bool closeButton_ = true;
    bool resizeable_ = true;
    bool liveResize_ = true;
    bool maximizeButton_ = true;
    bool minimizeButton_ = true;
    int32_t macProcId_ = 0;

  public:
    // Design lists spell the last one "MacProcID"; keys are found without letter case.
    static constexpr std::tuple kProperties{
        declare(PropertyId::Placement, "Placement", &Window::placement_),
        declare(PropertyId::Width, "Width", &Window::width_),
        declare(PropertyId::Height, "Height", &Window::height_),
        declare(PropertyId::MinWidth, "MinWidth", &Window::minWidth_),
        declare(PropertyId::MinHeight, "MinHeight", &Window::minHeight_),
        declare(PropertyId::MaxWidth, "MaxWidth", &Window::maxWidth_),
        declare(PropertyId::MaxHeight, "MaxHeight", &Window::maxHeight_),
        declare(PropertyId::Frame, "Frame", &Window::frame_),
        declare(PropertyId::Composite, "Composite", &Window::composite_),
        declare(PropertyId::HasBackColor, "HasBackColor", &Window::hasBackColor_),
        declare(PropertyId::BackColor, "BackColor", &Window::backColor_),
        declare(PropertyId::Title, "Title", &Window::title_),
        declare(PropertyId::Visible, "Visible", &Window::visible_, &Window::setVisible),
        declare(PropertyId::FullScreen, "FullScreen", &Window::fullScreen_),
        declare(PropertyId::MenuBarVisible, "MenuBarVisible", &Window::menuBarVisible_),
        declare(PropertyId::CloseButton, "CloseButton", &Window::closeButton_),
        declare(PropertyId::Resizeable, "Resizeable", &Window::resizeable_),
        declare(PropertyId::LiveResize, "LiveResize", &Window::liveResize_),
        declare(PropertyId::MaximizeButton, "MaximizeButton", &Window::maximizeButton_),
        declare(PropertyId::MinimizeButton, "MinimizeButton", &Window::minimizeButton_),
        declare(PropertyId::MacProcId, "MacProcId", &Window::macProcId_),
    };
};

}  // namespace rt
