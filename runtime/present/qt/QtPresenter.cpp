#include "runtime/present/qt/QtPresenter.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QMessageLogger>
#include <QPointer>

#include "runtime/present/qt/QtControlView.h"
#include "runtime/present/qt/QtDesktopStyle.h"
#include "runtime/present/qt/QtLook.h"
#include "runtime/present/qt/QtMenuBuilder.h"
#include "runtime/present/qt/QtWindowView.h"
#include "runtime/ui/Application.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/MenuItem.h"
#include "runtime/ui/RectControl.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Window.h"

namespace rt::present {

void QtPresenter::ViewDeleter::operator()(QtWindowView* view) const {
    // A window often closes from inside one of its own widgets' handlers.
    view->closeByModel();
    view->deleteLater();
}

QtPresenter::QtPresenter() : cursorFlashTime_(QApplication::cursorFlashTime()) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &context_, [this] { fireTimers(); });
    blinkTimer_.setSingleShot(true);
    QObject::connect(&blinkTimer_, &QTimer::timeout, &context_,
                     [] { QApplication::setCursorFlashTime(0); });
}

QtPresenter::~QtPresenter() {
    timer_.stop();
    blinkTimer_.stop();
    QApplication::setCursorFlashTime(cursorFlashTime_);
    controls_.clear();
    windows_.clear();
    // Views waiting for deletion go now: there may be no event loop any more to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (installed_ && &Current() == this)
        Install(previous_);
}

QtWindowView& QtPresenter::ensureView(Window& window) {
    auto it = windows_.find(&window);
    if (it == windows_.end())
        it = windows_.emplace(&window, WindowViewPtr(new QtWindowView(*this, window))).first;
    return *it->second;
}

void QtPresenter::windowCreated(Window& window) {
    ensureView(window);
}

void QtPresenter::controlCreated(Window& window, Control& control) {
    QtWindowView& view = ensureView(window);
    if (QtControlView* controlView = view.addControl(control))
        controls_[&control] = controlView;
}

void QtPresenter::windowShown(Window& window) {
    QtWindowView& view = ensureView(window);
    if (view.menuGeneration() != menuGeneration_)
        view.setMenuBarFrom(menuBarFor(window), menuGeneration_);
    // Parents are complete by now: place every control in its own, then give the widgets the
    // rest (a widget shown before it has its size would first be sized to its contents).
    for (QtControlView* control : view.controlViews()) place(*control, false);
    view.mirrorControls();
    view.showAsDesigned();
    if (Ref<RectControl> focus = window.Focus())
        if (QWidget* widget = widgetOf(*focus))
            widget->setFocus(Qt::OtherFocusReason);
}

void QtPresenter::windowHidden(Window& window) {
    if (QtWindowView* view = viewOf(window))
        view->hide();
}

void QtPresenter::windowClosed(Window& window) {
    auto it = windows_.find(&window);
    if (it == windows_.end())
        return;
    for (QtControlView* control : it->second->controlViews()) controls_.erase(&control->control());
    windows_.erase(it);
    // The last window may be gone, and the program's code need not have come through a view.
    QMetaObject::invokeMethod(
        &context_, [this] { settle(); }, Qt::QueuedConnection);
}

void QtPresenter::propertyChanged(Object& target, PropertyId property) {
    if (auto* control = dynamic_cast<Control*>(&target)) {
        if (QtControlView* view = viewOf(*control))
            view->apply(property);
        return;
    }
    if (auto* window = dynamic_cast<Window*>(&target)) {
        if (QtWindowView* view = viewOf(*window))
            view->apply(property);
        return;
    }
    if (dynamic_cast<MenuItem*>(&target))
        scheduleMenuUpdate();
}

void QtPresenter::focusMoved(Window& /*window*/, RectControl* from, RectControl* to) {
    // Mirrored with a reason that the views never report back.
    if (to) {
        if (QWidget* widget = widgetOf(*to))
            widget->setFocus(Qt::OtherFocusReason);
    } else if (from) {
        if (QWidget* widget = widgetOf(*from))
            widget->clearFocus();
    }
}

void QtPresenter::refreshRequested(RectControl& control) {
    if (QWidget* widget = widgetOf(control))
        widget->update();
}

void QtPresenter::menuBarSet(Window* /*window*/, MenuItem* /*bar*/) {
    scheduleMenuUpdate();
}

void QtPresenter::menuItemAppended(MenuItem& /*menu*/, MenuItem& /*item*/) {
    scheduleMenuUpdate();
}

namespace {

// A message box is titled with the game's name. Left untitled, it would take the name of the
// executable file ("verbalune"). The name is not made Qt's application display name: on X11 Qt
// adds that to the title of every window, and the windows' titles are the design's.
QString MessageTitle() {
    return QStringLiteral("Verbalune");
}

}  // namespace

void QtPresenter::messageBox(const String& text) {
    QWidget* parent = nullptr;
    if (Ref<Window> front = FrontWindow_())
        if (QtWindowView* view = viewOf(*front); view && view->isVisible())
            parent = view;
    QMessageBox box(QMessageBox::NoIcon, MessageTitle(), look::ToQString(text), QMessageBox::Ok,
                    parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    rearmTimer();
}

void QtPresenter::unhandledException(const std::string& description) {
    // The same rule as for the program's own message boxes: nothing runs until it is dismissed.
    EventLoop& loop = EventLoop::current();
    loop.enterModal();
    QWidget* parent = nullptr;
    if (Ref<Window> front = FrontWindow_())
        if (QtWindowView* view = viewOf(*front); view && view->isVisible())
            parent = view;
    QMessageBox box(QMessageBox::Critical, MessageTitle(),
                    QStringLiteral("An exception was not handled:\n%1")
                        .arg(QString::fromStdString(description)),
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    loop.leaveModal();
    rearmTimer();
}

void QtPresenter::runEventLoop(EventLoop& loop) {
    if (loop.finished())
        return;
    QEventLoop events;
    QEventLoop* outer = std::exchange(running_, &events);
    rearmTimer();
    events.exec();
    running_ = outer;
    timer_.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtPresenter::scheduleChanged(EventLoop& /*loop*/) {
    rearmTimer();
}

QtWindowView* QtPresenter::viewOf(const Window& window) const {
    auto it = windows_.find(&window);
    return it == windows_.end() ? nullptr : it->second.get();
}

QtControlView* QtPresenter::viewOf(const Control& control) const {
    auto it = controls_.find(&control);
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* QtPresenter::widgetOf(const Control& control) const {
    QtControlView* view = viewOf(control);
    return view ? &view->widget() : nullptr;
}

void QtPresenter::place(QtControlView& view, bool withChildren) {
    RectControl& control = view.control();
    Window* window = control.windowPtr_();
    QtWindowView* windowView = window ? viewOf(*window) : nullptr;
    if (!windowView)
        return;
    QWidget* parent = &windowView->content();
    int originX = 0;
    int originY = 0;
    if (Ref<RectControl> parentControl = control.parentControl()) {
        if (QtControlView* parentView = viewOf(*parentControl)) {
            parent = &parentView->widget();
            originX = parentControl->Left();
            originY = parentControl->Top();
        }
    }
    QWidget& widget = view.widget();
    const bool moved = widget.parentWidget() != parent;
    if (moved)
        widget.setParent(parent);  // hides it
    // The size first: a widget shown without one is first sized to its contents, for nothing.
    widget.setGeometry(control.Left() - originX, control.Top() - originY,
                       std::max(0, control.Width()), std::max(0, control.Height()));
    if (moved) {
        widget.setVisible(control.Visible());
        windowView->restack();
    }
    if (!withChildren)
        return;
    for (QtControlView* other : windowView->controlViews()) {
        if (other == &view)
            continue;
        if (Ref<RectControl> p = other->control().parentControl(); p.get() == &control)
            place(*other, false);
    }
}

void QtPresenter::userFocus(RectControl& control) {
    Ref<RectControl> keep(&control);
    control.userFocus();
    settle();
}

namespace {

// The controls that Tab visits, in the model's tab order (TabIndex, then creation order).
std::vector<RectControl*> TabChain(const Window& window, const QtPresenter& presenter) {
    std::vector<RectControl*> chain;
    for (const Ref<Control>& c : window.controls()) {
        auto* control = dynamic_cast<RectControl*>(c.get());
        if (!control || !control->TabStop() || !control->acceptsFocus_() || !control->reachable_())
            continue;
        QWidget* widget = presenter.widgetOf(*control);
        if (!widget || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        chain.push_back(control);
    }
    std::stable_sort(chain.begin(), chain.end(), [](const RectControl* a, const RectControl* b) {
        return a->TabIndex() < b->TabIndex();
    });
    return chain;
}

}  // namespace

void QtPresenter::userTab(RectControl& from, TabDirection direction) {
    Window* window = from.windowPtr_();
    if (!window)
        return;
    Ref<Window> keep(window);
    std::vector<RectControl*> chain = TabChain(*window, *this);
    if (chain.empty())
        return;
    Ref<RectControl> current = window->Focus();
    RectControl* start = current ? current.get() : &from;
    auto at = std::find(chain.begin(), chain.end(), start);
    RectControl* next = nullptr;
    if (at == chain.end()) {
        next = direction == TabDirection::Forward ? chain.front() : chain.back();
    } else if (direction == TabDirection::Forward) {
        next = (at + 1 == chain.end()) ? chain.front() : *(at + 1);
    } else {
        next = (at == chain.begin()) ? chain.back() : *(at - 1);
    }
    userFocus(*next);
}

void QtPresenter::userTab(Window& window, TabDirection direction) {
    Ref<Window> keep(&window);
    std::vector<RectControl*> chain = TabChain(window, *this);
    if (chain.empty())
        return;
    Ref<RectControl> current = window.Focus();
    userTab(current ? *current : *chain.front(), direction);
}

void QtPresenter::userChoose(const Ref<MenuItem>& item, QWidget* focusedWidget) {
    QPointer<QWidget> focus(focusedWidget);
    Ref<MenuItem> keep = item;
    if (keep->userChoose()) {
        const QtMenuBuilder::EditCommand command = QtMenuBuilder::EditCommandOf(*keep);
        if (auto* field = qobject_cast<QLineEdit*>(focus.data());
            field && command != QtMenuBuilder::EditCommand::None)
            QtMenuBuilder::Perform(command, *field);
    }
    settle();
}

void QtPresenter::keepCursorBlinking() {
    // As desktops do: the text cursor blinks while the person is at work and then stays on, so that
    // a program waiting for input does not redraw twice a second for nothing.
    constexpr int kBlinkingMs = 3000;
    if (cursorFlashTime_ <= 0)
        return;
    if (QApplication::cursorFlashTime() != cursorFlashTime_)
        QApplication::setCursorFlashTime(cursorFlashTime_);
    blinkTimer_.start(kBlinkingMs);
}

void QtPresenter::settle() {
    EventLoop& loop = EventLoop::current();
    if (loop.finished()) {
        timer_.stop();
        if (running_)
            running_->quit();
        return;
    }
    rearmTimer();
}

void QtPresenter::rearmTimer() {
    EventLoop& loop = EventLoop::current();
    const std::optional<int64_t> deadline = loop.nextDeadline();
    // While a message box is open the timers wait; leaving it re-arms.
    if (!deadline || loop.modal() || loop.finished()) {
        timer_.stop();
        return;
    }
    const int64_t wait = std::clamp<int64_t>(*deadline - loop.now(), 0, INT_MAX);
    timer_.start(static_cast<int>(wait));
}

void QtPresenter::fireTimers() {
    EventLoop::current().runDue();
    settle();
}

MenuItem* QtPresenter::menuBarFor(const Window& window) const {
    if (Ref<MenuItem> own = window.MenuBar())
        return own.get();
    if (Ref<Application> app = RuntimeAppObject_())
        return app->MenuBar().get();
    return nullptr;
}

void QtPresenter::scheduleMenuUpdate() {
    ++menuGeneration_;
    if (menuUpdateQueued_)
        return;
    menuUpdateQueued_ = true;
    // Later, so that a menu is never rebuilt under the item being chosen, and a tree built item by
    // item is built once.
    QMetaObject::invokeMethod(
        &context_, [this] { updateMenuBars(); }, Qt::QueuedConnection);
}

void QtPresenter::updateMenuBars() {
    menuUpdateQueued_ = false;
    for (auto& [window, view] : windows_)
        if (view->isVisible() && view->menuGeneration() != menuGeneration_)
            view->setMenuBarFrom(menuBarFor(*window), menuGeneration_);
}

namespace {

// Qt ends the process when its platform cannot start, most often because no display answers,
// with a list of its plug-ins and the advice to reinstall the program. So while the QApplication
// is being made, what Qt reports is held back: once the platform has started it is passed on as
// it came; if the platform cannot start, the person is told in one line which display could not
// be opened, and the process ends with status 1.
class PlatformStartWatch {
  public:
    PlatformStartWatch() : previous_(qInstallMessageHandler(&PlatformStartWatch::hold)) {}
    ~PlatformStartWatch() {
        qInstallMessageHandler(previous_);
        std::vector<Held> messages;
        {
            std::lock_guard lock(mutex());
            messages.swap(held());
        }
        for (const Held& m : messages)
            qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                              m.text);
    }
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

  private:
    struct Held {
        QtMsgType type;
        const char* file;  // the context's texts are Qt's literals, alive for the process
        int line;
        const char* function;
        const char* category;
        QString text;
    };
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    static std::vector<Held>& held() {
        static std::vector<Held> messages;
        return messages;
    }

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtFatalMsg)
            cannotOpenTheDisplay();
        std::lock_guard lock(mutex());
        held().push_back(
            {type, context.file, context.line, context.function, context.category, text});
    }

    // The display is named by the X11 platform's own report of the connection it could not make.
    [[noreturn]] static void cannotOpenTheDisplay() {
        const QLatin1StringView couldNotConnect("could not connect to display");
        std::optional<std::string> display;
        {
            std::lock_guard lock(mutex());
            for (const Held& m : held())
                if (m.text.startsWith(couldNotConnect))
                    display = m.text.mid(couldNotConnect.size()).trimmed().toStdString();
        }
        if (!display)
            std::fputs("verbalune: cannot open the display: the desktop's platform did not start\n",
                       stderr);
        else if (display->empty())
            std::fputs("verbalune: cannot open the display: no display is named\n", stderr);
        else
            std::fprintf(stderr, "verbalune: cannot open the display %s\n", display->c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }

    QtMessageHandler previous_;
};

// The desktop of the process: the QApplication and the presenter on it. Made as one static object
// whose constructor makes the QApplication, so that Qt's own static objects, made while the
// QApplication starts, are still there when it goes at exit.
class Desktop {
  public:
    Desktop() {
        if (!QApplication::instance()) {
            {
                PlatformStartWatch watch;
                application_ = std::make_unique<QApplication>(argc_, argv_);
            }
            QApplication::setStyle(new QtDesktopStyle);  // the same look on every desktop
        }
        // Windows come and go under the model's rules; the last one closing is the model's affair.
        QApplication::setQuitOnLastWindowClosed(false);
        QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                                  QStringLiteral("Liberation Serif"));
        presenter_ = std::make_unique<QtPresenter>();
    }
    ~Desktop() { shutdown(); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Takes the widgets and the QApplication down while every part of Qt is still alive. Left to
    // the exit handlers, a widget still waiting for its deferred deletion would be destroyed after
    // Qt's thread-local storage is gone, and the process would crash on its way out.
    void shutdown() {
        presenter_.reset();
        if (application_) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            qDeleteAll(QApplication::topLevelWidgets());
            application_.reset();
        }
    }
    QtPresenter* presenter() { return presenter_.get(); }

  private:
    // The program reads no command line: Qt is given the program's name and nothing else. The
    // QApplication keeps referring to these for its whole life.
    static inline int argc_ = 1;
    static inline char name_[] = "verbalune";
    static inline char* argv_[] = {name_, nullptr};

    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QtPresenter> presenter_;
};

Desktop*& theDesktop() {
    static Desktop* desktop = nullptr;
    return desktop;
}

}  // namespace

void InstallDesktopPresenter() {
    static Desktop desktop;
    theDesktop() = &desktop;
    QtPresenter* presenter = desktop.presenter();
    if (!presenter || presenter->installed_)
        return;
    presenter->previous_ = Install(presenter);
    presenter->installed_ = true;
}

void ShutdownDesktopPresenter() {
    Desktop* desktop = theDesktop();
    if (!desktop)
        return;
    if (QtPresenter* presenter = desktop->presenter(); presenter && presenter->installed_) {
        Install(presenter->previous_);
        presenter->installed_ = false;
    }
    desktop->shutdown();
}

}  // namespace rt::present
