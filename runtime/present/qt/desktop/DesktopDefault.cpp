// The desktop program's choice of presenter (see DefaultPresenter.h): linked as an object file,
// these definitions take the place of objrt's headless ones.
#include "runtime/present/DefaultPresenter.h"

#include "runtime/present/qt/QtPresenter.h"

namespace rt::present {

void SetUpDefaultPresenter() {
    InstallDesktopPresenter();
}

void TakeDownDefaultPresenter() {
    ShutdownDesktopPresenter();
}

}  // namespace rt::present
