/*
 * Keeps a plain pointer to the current scheduler, without owning it; registering again replaces
 * it.
 */
#include "runtime/core/Scheduler.h"

namespace rt {

namespace {

Scheduler* gScheduler = nullptr;

}  // namespace

Scheduler* CurrentScheduler() {
    return gScheduler;
}

void RegisterScheduler(Scheduler* scheduler) {
    gScheduler = scheduler;
}

}  // namespace rt
