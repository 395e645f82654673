#pragma once

#include <cstdint>
#include <exception>

// The life of the process, in the order the program runs it (the platform's `main`,
// `initialize`, `_Main`, `finalize`; leading underscores move to the end in C++):
//
//   RuntimeInit, initialize, Main_, finalize, RuntimeExit
//
// RunProgram() is that whole sequence and the process entry's only step. RuntimeInit sets up the
// presenter that the program was linked with: the desktop one in the game, the headless one in
// the tests.
int32_t RunProgram();

// Static set-up: registers the program's sixteen classes and gives the game state its initial
// values, in a fixed order. Creates no object, opens no window and reads no file.
void initialize();

// The main routine: installs the exception-handling callback, makes the application object with
// its menu bar, lets the runtime call LateStartup_ back, then runs the event loop until the
// application quits. Whatever escapes any of these steps goes once to the runtime's
// UnhandledException_ and the routine returns normally; the later steps do not run.
void Main_();

// Static teardown: releases the sound caches, the runtime's own lists, the menu bar and the game
// state's strings, arrays and objects, in a fixed order. Each variable is empty or nil before its
// old value is let go.
void finalize();

// The steps of Main_, exposed for the tests of their order.
void EarlyStartup_();
void InitFileTypes_();               // no document file types: empty
void NewAppInstance_();              // makes, equips and registers the application object
void ApplicationAddMenuHandlers_();  // no menu handlers of the program's own: empty
void LateStartup_();                 // called back once by the runtime
void MakeDefaultView_();             // opens the sign-in window

// The exception-handling callback through which the runtime calls program code: runs
// routine(argument) and returns the runtime exception that escaped, or nil. An exception of any
// other kind passes on unchanged.
std::exception_ptr CallFunctionWithExceptionHandling_(void (*routine)(void*), void* argument);
