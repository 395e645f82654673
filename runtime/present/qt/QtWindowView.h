#pragma once

#include <vector>

#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "runtime/core/Object.h"
#include "runtime/ui/PropertyId.h"
#include "runtime/ui/Window.h"

namespace rt {
class Control;
class MenuItem;
}  // namespace rt

namespace rt::present {

class QtControlView;
class QtPresenter;

// The top-level widget of one window: the menu bar on top and below it the content area, which has
// the design Width x Height and holds the control widgets. Its close button, Return and Escape
// become the model's input; Qt never moves the focus between its widgets on its own.
class QtWindowView : public QWidget {
  public:
    QtWindowView(QtPresenter& presenter, Window& window);
    ~QtWindowView() override;

    Window& window() const { return *window_; }
    QWidget& content() const { return *content_; }
    QMenuBar* menuBar() const { return menuBar_; }

    // Makes the widget for a new control, on top of the ones made before; nil for a control that
    // shows nothing (a timer). Until the window is first shown the widget waits for
    // mirrorControls to take the control's properties.
    QtControlView* addControl(Control& control);
    // Gives the widgets made so far every property of their controls, once: when the window is
    // first shown. Their places and sizes are left to the caller.
    void mirrorControls();
    const std::vector<QtControlView*>& controlViews() const { return controls_; }

    void apply(PropertyId property);
    void applyAll();
    // Shows the window: on its first showing at its placement (0, 2 and 3: centred on the screen).
    void showAsDesigned();
    // Stacks the control widgets in creation order, later ones above.
    void restack();
    // Replaces the menu bar with one built from `bar` (nil: none).
    void setMenuBarFrom(MenuItem* bar, int generation);
    int menuGeneration() const { return menuGeneration_; }
    // The model closed the window: the view hides and goes once control returns to Qt.
    void closeByModel();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int menuBarHeight() const;
    void applySize();
    void applyFrameButtons();
    void applyBackground();
    void layoutParts();

    QtPresenter& presenter_;
    Ref<Window> window_;
    QWidget* content_;                      // child; holds the control widgets
    QPointer<QMenuBar> menuBar_;            // child; nil without a menu bar
    std::vector<QtControlView*> controls_;  // children of content_, in creation order
    int menuGeneration_ = -1;
    bool placed_ = false;
    bool controlsMirrored_ = false;
    bool closedByModel_ = false;
};

}  // namespace rt::present
