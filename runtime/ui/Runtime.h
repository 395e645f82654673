#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

namespace rt {

class Application;
class Window;

// Start-up and the event loop, in the order the program calls them:
//   RuntimeInit(); ...; RuntimeSetExceptionHelper_(...); RuntimeInitExternalClasses_();
//   InitPluginEntrypoints_(); RuntimeRegisterAppObject_(app); RunFrameworkInitialization_(late);
//   RuntimeRun_(); ...; return RuntimeExit();

// Sets up the process's presenter (DefaultPresenter.h: the desktop one in the program, where a
// display that cannot be opened ends the process with status 1), registers the runtime's
// classes, installs the default reporting of uncaught exceptions and forgets every window, timer
// and quit state of an earlier run.
void RuntimeInit();
// Ends the runtime's work and takes the presenter down; the exit status (Quit's argument, 0 by
// default).
int32_t RuntimeExit();
// "_RuntimeInitExternalClasses": the runtime's external classes are ready afterwards.
void RuntimeInitExternalClasses_();
// "_InitPluginEntrypoints": the classes the program reaches as plug-in classes (the bevel button)
// are registered afterwards. Safe to call again.
void InitPluginEntrypoints_();
// "_RuntimeRegisterAppObject": the runtime keeps its own reference for the process's life.
void RuntimeRegisterAppObject_(const Ref<Application>& app);
Ref<Application> RuntimeAppObject_();  // nil before registration
// "_RunFrameworkInitialization": calls `routine` back once, before returning. An exception that
// escapes the routine passes on to the caller.
void RunFrameworkInitialization_(void (*routine)());
// "_RuntimeRun": runs the event loop through the presenter until the application quits or its
// last window has closed. Returns at once when no window is open. On the headless presenter it
// also returns once nothing can happen any more (no window open or no timer armed).
void RuntimeRun_();

// Ends the application: after the running handler returns, every open window is closed (its
// Close event runs), then RuntimeRun_ returns. Outside a handler it happens at once.
void Quit(int32_t exitCode = 0);

// A modal message box; returns once the person has dismissed it. No program code runs meanwhile.
void MsgBox(const String& text);

// "_GetImplicitWindow": the open window whose class has the name; nil when none (never a closed
// one). When several are open, the one most recently shown.
Ref<Window> GetImplicitWindow_(std::string_view className);
Ref<Window> GetImplicitWindow_(const String& className);
Ref<Window> GetImplicitWindow_(const char* className);

// The open windows, the front one last.
std::vector<Ref<Window>> OpenWindows_();
Ref<Window> FrontWindow_();  // nil when none is open

// Used by Window: keeps the open windows alive and in front-to-back order.
void WindowOpened_(Window& window);
void WindowToFront_(Window& window);
void WindowClosed_(Window& window);

}  // namespace rt
