#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/present/Presenter.h"

namespace rt::present {

// A presenter without widgets: the model's state is all there is. It logs what a person would
// see, message boxes (dismissed at once) and reported exceptions, with the loop's time, and runs
// the event loop by waiting on the loop's clock for each deadline until nothing is left to wait
// for.
class HeadlessPresenter : public Presenter {
  public:
    struct Message {
        int64_t timeMs;  // the loop's clock when the box opened
        std::string text;
    };

    HeadlessPresenter() = default;
    // Also writes every message box and reported exception to `echo` (the program uses stderr).
    explicit HeadlessPresenter(std::ostream* echo) : echo_(echo) {}

    void messageBox(const String& text) override;
    void unhandledException(const std::string& description) override;
    void runEventLoop(EventLoop& loop) override;
    void windowShown(Window& window) override;

    // Runs while a message box is open, before it is dismissed (a test can let time pass there).
    void setMessageBoxHook(std::function<void(const String&)> hook) { hook_ = std::move(hook); }

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<std::string>& unhandled() const { return unhandled_; }
    // Titles of the windows in the order they were shown.
    const std::vector<std::string>& shownWindows() const { return shown_; }
    void clearLogs();

  private:
    std::ostream* echo_ = nullptr;
    std::function<void(const String&)> hook_;
    std::vector<Message> messages_;
    std::vector<std::string> unhandled_;
    std::vector<std::string> shown_;
};

}  // namespace rt::present
