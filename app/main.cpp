#include "app/Startup.h"

// The process entry. It reads neither the command line nor the environment: RunProgram is the
// whole life of the process, RuntimeInit, initialize, Main_, finalize and RuntimeExit in that
// order, and RuntimeExit's result is the exit status. The desktop presenter comes with the
// runtime that the program is linked against (runtime/present/DefaultPresenter.h).
int main() {
    return RunProgram();
}
