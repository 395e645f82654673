#include "app/Startup.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "game_window/layout/Window1Timers.h"
#include "resources/Resources.h"
#include "runtime/core/ExceptionHelper.h"
#include "runtime/core/Exceptions.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window2.h"
#include "windows/Window3.h"

int32_t RunProgram() {
    rt::RuntimeInit();
    initialize();
    Main_();
    finalize();
    return rt::RuntimeExit();
}

void initialize() {
    // The runtime's own classes were registered by RuntimeInit; the program's follow, in this
    // order, which is the order in which they appear in the runtime's registry.
    App::ctblinit_();
    Window1::ctblinit_();
    Window1_Timer1::ctblinit_();
    Window1_Timer2::ctblinit_();
    Window1_Timer3::ctblinit_();
    Window1_Timer4::ctblinit_();
    Window1_Timer5::ctblinit_();
    Window1_Timer6::ctblinit_();
    Window1_Timer7::ctblinit_();
    Window1_Timer8::ctblinit_();
    MainMenuBar::ctblinit_();
    Window3::ctblinit_();
    Window3_Timer1::ctblinit_();
    Module1::InitializeAll_();
    Window2::ctblinit_();
    Window2_Timer1::ctblinit_();
    Window2_Timer2::ctblinit_();
}

void Main_() {
    // One handler for the whole routine: whatever escapes a step is reported once, and the steps
    // after it do not run.
    try {
        rt::RuntimeSetExceptionHelper_(&CallFunctionWithExceptionHandling_);
        EarlyStartup_();
        rt::RunFrameworkInitialization_(&LateStartup_);
        rt::RuntimeRun_();
    } catch (...) {
        rt::UnhandledException_(std::current_exception());
    }
}

void EarlyStartup_() {
    rt::RuntimeInitExternalClasses_();
    rt::InitPluginEntrypoints_();
    InitFileTypes_();
    NewAppInstance_();
    ApplicationAddMenuHandlers_();
}

void InitFileTypes_() {}

void NewAppInstance_() {
    const rt::ClassTable& table = App::Lookup_();
    rt::Ref<App> app = rt::RuntimeCheckCast<App>(rt::RuntimeNewObject(table), table);
    if (!app)
        rt::RaiseNilObjectException();
    table.method("App.Constructor").invoke(*app, {});

    // The menu bar is in place before the runtime takes the application object.
    {
        rt::Ref<MainMenuBar> bar = MainMenuBar::MainMenuBar_();
        app->setMenuBar(bar);
    }
    rt::RuntimeRegisterAppObject_(app);
}

void ApplicationAddMenuHandlers_() {}

void LateStartup_() {
    MakeDefaultView_();
}

void MakeDefaultView_() {
    // The sign-in window stays open without this reference.
    rt::Ref<Window2> signIn = Window2::Window2_();
    signIn.reset();
}

std::exception_ptr CallFunctionWithExceptionHandling_(void (*routine)(void*), void* argument) {
    try {
        routine(argument);
    } catch (const rt::RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

void finalize() {
    Chimes_permaSound_Exit_();
    NoSound_permaSound_Exit_();
    TypeNameOK_permaSound_Exit_();
    Click_permaSound_Exit_();
    Tada_permaSound_Exit_();
    LevelTwo_permaSound_Exit_();
    // The runtime's own process-wide lists (windows, reflection maps, implicit windows) belong to
    // the runtime, which lets them go in RuntimeExit.
    MainMenuBar::implicitInstance_Exit_();
    Module1::ReleaseAll_();
}
