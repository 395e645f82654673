/*
 * Keeps what would appear on screen in lists that can be read back, and drives the event loop from
 * its clock alone.
 */
#include "runtime/present/headless/HeadlessPresenter.h"

#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Window.h"

namespace rt::present {

void HeadlessPresenter::messageBox(const String& text) {
    // Logged before the hook runs, so the hook already finds this message in messages().
    messages_.push_back(Message{EventLoop::current().now(), text.str()});
    if (echo_)
        *echo_ << "[message] " << text.view() << '\n';
    if (hook_)
        hook_(text);
}

void HeadlessPresenter::unhandledException(const std::string& description) {
    unhandled_.push_back(description);
}

void HeadlessPresenter::windowShown(Window& window) {
    shown_.push_back(window.Title().str());
}

void HeadlessPresenter::runEventLoop(EventLoop& loop) {
    // Nobody types here: once no timer is armed nothing can happen any more.
    while (!loop.finished()) {
        // No deadline ends the loop even if finished() is still false, since waiting could not
        // bring one about.
        std::optional<int64_t> next = loop.nextDeadline();
        if (!next)
            break;
        loop.clock().waitUntil(*next);
        loop.runDue();
    }
}

void HeadlessPresenter::clearLogs() {
    messages_.clear();
    unhandled_.clear();
    shown_.clear();
}

}  // namespace rt::present
