#pragma once

#include <cstdint>
#include <functional>

#include "runtime/ui/Control.h"

namespace rt {

// A control with a place on the window: position, size, visibility, enabling and keyboard focus.
class RectControl : public Control {
  public:
    static constexpr int32_t kConstructContextualMenu = 3;
    static constexpr int32_t kContextualMenuAction = 4;
    static constexpr int32_t kDragEnter = 5;
    static constexpr int32_t kDragExit = 6;
    static constexpr int32_t kDragOver = 7;
    static constexpr int32_t kDropObject = 8;
    static constexpr int32_t kKeyDown = 9;
    static constexpr int32_t kKeyUp = 10;
    static constexpr int32_t kMouseEnter = 11;
    static constexpr int32_t kMouseExit = 12;
    static constexpr int32_t kMouseMove = 13;
    static constexpr int32_t kMouseWheel = 14;

    static ClassTable& Class();  // "RectControl"

    RectControl();

    int32_t Left() const { return left_; }
    void setLeft(int32_t v) { setProperty<&RectControl::left_>(*this, v); }
    int32_t Top() const { return top_; }
    void setTop(int32_t v) { setProperty<&RectControl::top_>(*this, v); }
    int32_t Width() const { return width_; }
    void setWidth(int32_t v) { setProperty<&RectControl::width_>(*this, v); }
    int32_t Height() const { return height_; }
    void setHeight(int32_t v) { setProperty<&RectControl::height_>(*this, v); }
    bool LockLeft() const { return lockLeft_; }
    void setLockLeft(bool v) { setProperty<&RectControl::lockLeft_>(*this, v); }
    bool LockTop() const { return lockTop_; }
    void setLockTop(bool v) { setProperty<&RectControl::lockTop_>(*this, v); }
    bool LockRight() const { return lockRight_; }
    void setLockRight(bool v) { setProperty<&RectControl::lockRight_>(*this, v); }
    bool LockBottom() const { return lockBottom_; }
    void setLockBottom(bool v) { setProperty<&RectControl::lockBottom_>(*this, v); }
    int32_t TabIndex() const { return tabIndex_; }
    void setTabIndex(int32_t v) { setProperty<&RectControl::tabIndex_>(*this, v); }
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool v) { setProperty<&RectControl::tabStop_>(*this, v); }
    // A hidden control keeps its text, colours and focus; it only is not drawn.
    bool Visible() const { return visible_; }
    void setVisible(bool v) { setProperty<&RectControl::visible_>(*this, v); }
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v) { setProperty<&RectControl::enabled_>(*this, v); }
    String HelpTag() const { return helpTag_; }
    void setHelpTag(const String& v) { setProperty<&RectControl::helpTag_>(*this, v); }
    bool AutoDeactivate() const { return autoDeactivate_; }
    void setAutoDeactivate(bool v) { setProperty<&RectControl::autoDeactivate_>(*this, v); }
    // The name of the control this one is placed in; empty: directly in the window.
    String InitialParent() const { return initialParent_; }
    void setInitialParent(const String& v) { setProperty<&RectControl::initialParent_>(*this, v); }
    // The control named by InitialParent in the same window; nil when none.
    Ref<RectControl> parentControl() const;

    // Gives the control the keyboard focus of its window. When the focus moves to it from
    // elsewhere its GotFocus event is raised at once, before SetFocus returns. A control that
    // cannot take the focus (a label) leaves the window with no focused control.
    void SetFocus();
    // True when the control holds its window's focus.
    bool Focused() const;
    // Asks the presenter to redraw the control.
    void Refresh(bool eraseBackground = true);

    // The person clicked the control or tabbed to it: the focus moves as with SetFocus, delivered
    // through the event loop. Ignored for a hidden or disabled control or a closed window.
    void userFocus();

    // What a class says about focus; the window uses them when the focus moves.
    virtual bool acceptsFocus_() const { return true; }
    virtual int32_t gotFocusEvent_() const { return -1; }  // -1: the class has no GotFocus
    virtual int32_t lostFocusEvent_() const { return -1; }

    // True when a person could act on the control: it is visible and enabled, so are its parent
    // controls, and its window is open and shown.
    bool reachable_() const;

  protected:
    // A person's input on the control: runs `work` through the event loop, the control kept alive
    // until it is done. Refused (false), and nothing runs, when the control is not reachable.
    bool userInput_(const std::function<void()>& work);

  private:
    int32_t left_ = 0;
    int32_t top_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    bool lockLeft_ = true;
    bool lockTop_ = true;
    bool lockRight_ = false;
    bool lockBottom_ = false;
    int32_t tabIndex_ = 0;
    bool tabStop_ = true;
    bool visible_ = true;
    bool enabled_ = true;
    String helpTag_;
    bool autoDeactivate_ = true;
    String initialParent_;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Left, "Left", &RectControl::left_),
        declare(PropertyId::Top, "Top", &RectControl::top_),
        declare(PropertyId::Width, "Width", &RectControl::width_),
        declare(PropertyId::Height, "Height", &RectControl::height_),
        declare(PropertyId::LockLeft, "LockLeft", &RectControl::lockLeft_),
        declare(PropertyId::LockTop, "LockTop", &RectControl::lockTop_),
        declare(PropertyId::LockRight, "LockRight", &RectControl::lockRight_),
        declare(PropertyId::LockBottom, "LockBottom", &RectControl::lockBottom_),
        declare(PropertyId::TabIndex, "TabIndex", &RectControl::tabIndex_),
        declare(PropertyId::TabStop, "TabStop", &RectControl::tabStop_),
        declare(PropertyId::Visible, "Visible", &RectControl::visible_),
        declare(PropertyId::Enabled, "Enabled", &RectControl::enabled_),
        declare(PropertyId::HelpTag, "HelpTag", &RectControl::helpTag_),
        declare(PropertyId::AutoDeactivate, "AutoDeactivate", &RectControl::autoDeactivate_),
        declare(PropertyId::InitialParent, "InitialParent", &RectControl::initialParent_),
    };
};

}  // namespace rt
