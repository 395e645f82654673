#pragma once

#include <string_view>

#include "window_kit/WindowTimer.h"

// The generated classes of the game window's eight timer controls, one per control and named
// after it: the same in every respect but their names. The accessors hand the controls out as
// plain rt::Timer.

class Window1_Timer1 final : public WindowTimerClass<Window1_Timer1> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer1";
};

class Window1_Timer2 final : public WindowTimerClass<Window1_Timer2> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer2";
};

class Window1_Timer3 final : public WindowTimerClass<Window1_Timer3> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer3";
};

class Window1_Timer4 final : public WindowTimerClass<Window1_Timer4> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer4";
};

class Window1_Timer5 final : public WindowTimerClass<Window1_Timer5> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer5";
};

class Window1_Timer6 final : public WindowTimerClass<Window1_Timer6> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer6";
};

class Window1_Timer7 final : public WindowTimerClass<Window1_Timer7> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer7";
};

class Window1_Timer8 final : public WindowTimerClass<Window1_Timer8> {
  public:
    static constexpr std::string_view kClassName = "Window1.Timer8";
};
