/*
 * Gives each presenter test a started runtime with a QtPresenter installed, on top of a single
 * offscreen QApplication that the tests share. Windows are opened through a class registered with
 * the runtime: open() puts its build callback into a static slot, and the class's CreateControls
 * method calls whatever is in that slot. Tear-down runs in a fixed order, so that windows, clock
 * and presenter are let go while the things that refer to them can still be detached.
 */
#include "QtPresenterFixture.h"

#include <QApplication>
#include <QTest>

#include "runtime/present/qt/QtDesktopStyle.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/MenuBar.h"
#include "runtime/ui/QuitMenuItem.h"
#include "runtime/ui/Runtime.h"

namespace rt::present {

namespace {

// The class method is registered once and captures nothing, so the callback for the current window
// travels through this slot. It is filled during open() and emptied afterwards.
std::function<void(Window&)>& pendingBuild() {
    static std::function<void(Window&)> build;
    return build;
}

const ClassTable& testWindowClass() {
    // The static initializer registers the class on first use; later tests get the same table,
    // although the runtime is exited and started again in between.
    static const ClassTable& table = []() -> const ClassTable& {
        ClassTable& t = RuntimeNewClass("QtTestWindow", &Window::Class(),
                                        [] { return Ref<Object>(make<Window>()); });
        RuntimeNewVtable(
            t, {{"QtTestWindow.CreateControls", "(  )", [](Object& self, std::span<const Value>) {
                     // An empty slot is allowed: a window constructed outside open() simply gets
                     // no controls.
                     if (pendingBuild())
                         pendingBuild()(static_cast<Window&>(self));
                     return Value();
                 }}});
        t.bindEvent(Window::kCreateControls, "QtTestWindow.CreateControls");
        return t;
    }();
    return table;
}

}  // namespace

// The body is moved into the delegate and the event's arguments are ignored. Whatever the body
// captures by reference must outlive the delegate.
Ref<Delegate> Handler(std::function<void()> body, const std::string& signature) {
    return RuntimeCreateDelegate(
        [body = std::move(body)](std::span<const Value>) {
            body();
            return Value();
        },
        signature);
}

Ref<MenuBar> BuildMenus() {
    Ref<MenuBar> bar = make<MenuBar>();
    auto item = [](Ref<MenuItem> m, const char* name, const char* text, const char* shortcut) {
        m->setName(name);
        m->setText(text);
        // Null means that no shortcut is set at all, as for separators, while an empty string is
        // still passed on.
        if (shortcut)
            m->setKeyboardShortcut(shortcut);
        return m;
    };
    Ref<MenuItem> file = item(make<MenuItem>(), "FileMenu", "&File", "");
    bar->Append(file);
    // The item stays a QuitMenuItem behind the MenuItem reference, and so keeps its own behaviour
    // when chosen.
    file->Append(item(make<QuitMenuItem>(), "FileQuit", "&Quit", "Cmd+Q"));
    Ref<MenuItem> edit = item(make<MenuItem>(), "EditMenu", "&Edit", "");
    bar->Append(edit);
    edit->Append(item(make<MenuItem>(), "EditUndo", "&Undo", "Cmd+Z"));
    edit->Append(item(make<MenuItem>(), "EditSeparator1", "-", nullptr));
    edit->Append(item(make<MenuItem>(), "EditCut", "Cu&t", "Cmd+X"));
    edit->Append(item(make<MenuItem>(), "EditCopy", "&Copy", "Cmd+C"));
    edit->Append(item(make<MenuItem>(), "EditPaste", "&Paste", "Cmd+V"));
    edit->Append(item(make<MenuItem>(), "EditClear", "&Delete", ""));
    edit->Append(item(make<MenuItem>(), "EditSeparator2", "-", nullptr));
    edit->Append(item(make<MenuItem>(), "EditSelectAll", "Select &All", "Cmd+A"));
    return bar;
}

namespace {

// One QApplication for the whole program. It goes when the tests are over, before static
// destruction begins: Qt's own static objects must still be there when it goes.
class QtEnvironment : public ::testing::Environment {
  public:
    static void Start() {
        // Each suite calls Start(), so a second call must leave the existing application alone.
        if (QApplication::instance())
            return;
        // Never a real window, whatever the environment says.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication chooses its platform while it is being constructed, so the variable has to
        // be set before this line.
        application() = std::make_unique<QApplication>(argc_, argv_);
        QApplication::setStyle(new QtDesktopStyle);
        // Tests close their last window all the time; that must not ask the shared application to
        // quit.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { application().reset(); }

  private:
    static std::unique_ptr<QApplication>& application() {
        static std::unique_ptr<QApplication> app;
        return app;
    }
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of Start().
    static inline int argc_ = 1;
    static inline char name_[] = "present_qt_tests";
    static inline char* argv_[] = {name_, nullptr};
};

// GoogleTest owns the environment.
[[maybe_unused]] ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(std::make_unique<QtEnvironment>().release());

}  // namespace

void QtPresenterTest::SetUpTestSuite() {
    QtEnvironment::Start();
}

void QtPresenterTest::SetUp() {
    RuntimeInit();
    presenter_ = std::make_unique<QtPresenter>();
    previous_ = Install(presenter_.get());
}

void QtPresenterTest::TearDown() {
    // Windows are closed while the presenter is still installed and the runtime still up.
    for (const Ref<Window>& window : OpenWindows_()) window->Close();
    RuntimeExit();
    // A derived test may have set a clock that is its own member and dies with it, so the loop
    // must stop pointing to it.
    EventLoop::current().setClock(nullptr);
    // The former presenter goes back in before this one is destroyed, so the installed pointer
    // never refers to a dead object.
    Install(previous_);
    presenter_.reset();
    pendingBuild() = nullptr;
}

Ref<Window> QtPresenterTest::open(const std::function<void(Window&)>& build, const Design& design) {
    // Capturing by reference works because the callback runs within open(). The design is applied
    // before build, so a test can override it there, for instance by hiding the window.
    pendingBuild() = [&](Window& window) {
        window.setWidth(design.width);
        window.setHeight(design.height);
        window.setPlacement(design.placement);
        window.setTitle(design.title);
        window.setMaximizeButton(false);
        build(window);
    };
    Ref<Window> window = ref_cast<Window>(RuntimeNewObject(testWindowClass()));
    // The constructor raises CreateControls, so the slot must be filled before this call and can
    // be emptied after it.
    window->Constructor();
    pendingBuild() = nullptr;
    return window;
}

QtWindowView& QtPresenterTest::view(const Window& window) {
    QtWindowView* v = presenter_->viewOf(window);
    if (!v)
        throw std::runtime_error("the window has no view");
    return *v;
}

void QtPresenterTest::activate(const Window& window) {
    QtWindowView& v = view(window);
    v.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&v));
}

}  // namespace rt::present
