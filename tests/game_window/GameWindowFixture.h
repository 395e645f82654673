#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/ClassTable.h"
#include "runtime/testing/Harness.h"

// Swaps the game window's event handlers and its Open handler in the method table for entries that
// only note their name, so that a new game window keeps its design values (no game starts) and a
// raised event shows which method it reached. Bindings copy the entry when a control is created,
// so the swap must come before the window is built. The original entries come back at the end.
class HandlerRecorder {
  public:
    HandlerRecorder();
    ~HandlerRecorder();
    HandlerRecorder(const HandlerRecorder&) = delete;
    HandlerRecorder& operator=(const HandlerRecorder&) = delete;

    const std::vector<std::string>& calls() const { return *calls_; }
    void clear() { calls_->clear(); }

  private:
    std::vector<rt::MethodEntry> saved_;
    std::shared_ptr<std::vector<std::string>> calls_ = std::make_shared<std::vector<std::string>>();
};

// A registered program with the application object and one game window in its design state.
class GameWindowTest : public ::testing::Test {
  protected:
    GameWindowTest();

    rt::testing::Harness harness;
    ProgramFolder folder;
    HandlerRecorder recorder;
    rt::Ref<Window1> window;
};
