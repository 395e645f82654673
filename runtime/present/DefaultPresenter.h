#pragma once

namespace rt::present {

// The presenter of the process, which RuntimeInit sets up before anything else of the runtime
// and RuntimeExit takes down last. Which presenter that is, is chosen when the program is linked:
// objrt brings the headless one (headless/HeadlessDefault.cpp), which needs no setting up, so
// that tests install whatever presenter they drive; a program that links the object library
// objrt_desktop (qt/desktop/DesktopDefault.cpp) gets the desktop presenter instead, because an
// object file's definitions take the place of those in objrt's archive.
//
// The desktop's set-up does not return when the display cannot be opened: it says so in one line
// on standard error and ends the process with status 1.
void SetUpDefaultPresenter();
// Closes what SetUpDefaultPresenter opened; the installed presenter is the headless one again.
void TakeDownDefaultPresenter();

}  // namespace rt::present
