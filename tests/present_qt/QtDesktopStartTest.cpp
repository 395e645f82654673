// What the desktop decides before Qt starts: whether a session bus may be found, so that a
// search doomed to fail (a fork of the whole process) is not made.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/present/qt/QtPresenter.h"

namespace rt::present {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope, or removes it (nullopt), and puts it back after.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = getenv(name))
            old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DesktopStart, ASessionBusMayBeFoundWhereItIsNamedOrThereOrItsLauncherIs) {
    std::string pattern = (fs::temp_directory_path() / "verbalune-bus-XXXXXX").string();
    const fs::path dir = mkdtemp(pattern.data());
    const fs::path runtime = dir / "runtime", launcher = dir / "bin", plain = dir / "plain";
    for (const fs::path& d : {runtime, launcher, plain}) fs::create_directories(d);
    std::ofstream(launcher / "dbus-launch") << "#!/bin/sh\n";
    chmod((launcher / "dbus-launch").c_str(), 0755);
    std::ofstream(plain / "dbus-launch") << "not a program\n";  // not executable
    const bool systemLauncher = access("/usr/bin/dbus-launch", X_OK) == 0;

    struct Case {
        const char* what;
        std::optional<std::string> address, runtimeDir, path;
        bool found;
    };
    const Case cases[] = {
        {"named", "unix:path=/nowhere", std::nullopt, plain.string(), true},
        {"the user's bus", std::nullopt, runtime.string(), plain.string(), false},
        {"a launcher on PATH", std::nullopt, std::nullopt,
         plain.string() + "::" + launcher.string(), true},
        {"a launcher that cannot run", std::nullopt, std::nullopt, plain.string(), false},
        {"no PATH at all", std::nullopt, "", std::nullopt, false},
    };
    for (const Case& c : cases) {
        ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", c.address);
        ScopedEnv runtimeDir("XDG_RUNTIME_DIR", c.runtimeDir);
        ScopedEnv path("PATH", c.path);
        EXPECT_EQ(SessionBusMayBeFound(), c.found || systemLauncher) << c.what;
    }
    // The session manager's bus appears.
    std::ofstream(runtime / "bus") << "";
    {
        ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        ScopedEnv runtimeDir("XDG_RUNTIME_DIR", runtime.string());
        ScopedEnv path("PATH", plain.string());
        EXPECT_TRUE(SessionBusMayBeFound());
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace rt::present
