// Desktop figures of the game against a minimal Qt program that opens one window, measured in the
// same run on an Xvfb of the benchmark's own: start-up to the first window shown, resident memory
// once the game window is open, and CPU time while the sign-in window sits idle.
//
// A player's desktop has a session bus; a bare X server has none. Run it both ways:
//   desktop_bench                          (no session bus)
//   dbus-run-session -- desktop_bench      (the programs find the session's bus)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Seconds = std::chrono::duration<double>;
using std::chrono::milliseconds;
using SteadyTime = std::chrono::steady_clock;

// Whether the benchmark runs inside a desktop session's bus (dbus-run-session -- desktop_bench),
// whose address the programs then find as a player's desktop gives it to them.
bool HasSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address && *address;
}

// Starts `argv` with `display` as its X display; gives its process id. The program's environment
// is the benchmark's, less what would point it at another screen or platform: a player's desktop
// names the display (and, where it has one, the session bus), and nothing else is added.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool elsewhere = entry.starts_with("DISPLAY=") ||
                               entry.starts_with("WAYLAND_DISPLAY=") ||
                               entry.starts_with("QT_QPA_PLATFORM=");
        if (!elsewhere)
            env.emplace_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

void Stop(pid_t pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

// An Xvfb of its own, watched for top-level windows being mapped.
class VirtualScreen {
  public:
    VirtualScreen() {
        int fds[2];
        if (pipe(fds) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> argv = {"Xvfb", "-displayfd",   fd,          "-screen",
                                         "0",    "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        const int rc = posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0)
            throw std::runtime_error("cannot start Xvfb");
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb gave no display");
        display_ = ":" + number;
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot connect to " + display_);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~VirtualScreen() {
        xcb_disconnect(connection_);
        Stop(xvfb_);
    }

    const std::string& display() const { return display_; }

    // Forgets the windows mapped so far.
    void drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
    }

    // The next ordinary top-level window mapped (menus and tooltips are not counted); 0 when none
    // comes within `timeout`.
    xcb_window_t waitForWindow(milliseconds timeout) {
        const auto end = SteadyTime::now() + timeout;
        while (SteadyTime::now() < end) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(e, &std::free);
                if ((e->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    continue;
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                if (!map->override_redirect)
                    return map->window;
            }
            pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<milliseconds>(end - SteadyTime::now()).count();
            poll(&p, 1, static_cast<int>(std::max<long long>(1, left)));
        }
        return 0;
    }

  private:
    pid_t xvfb_ = 0;
    std::string display_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
};

VirtualScreen& Screen() {
    static VirtualScreen screen;
    return screen;
}

// A program on the benchmark's screen, ended when this goes.
class Program {
  public:
    explicit Program(const char* exe) : pid_(Spawn({exe}, Screen().display())) {}
    ~Program() { Stop(pid_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }

    // Resident memory (VmRSS) in MiB.
    double residentMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmRSS:", 0) == 0)
                return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }

    // CPU time so far, in seconds (the scheduler's nanosecond counts), of all its threads or only
    // of those whose name begins with `prefix`.
    double cpuSeconds(const std::string& prefix = "") const {
        double total = 0;
        const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
        std::error_code ec;
        for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (name.rfind(prefix, 0) != 0)
                continue;
            std::ifstream stat(task.path() / "schedstat");
            unsigned long long ns = 0;
            if (stat >> ns)
                total += static_cast<double>(ns) / 1e9;
        }
        return total;
    }

  private:
    pid_t pid_;
};

// Seconds from the start of `exe` to its first window on the screen.
double StartUpSeconds(const char* exe) {
    Screen().drain();
    const auto start = SteadyTime::now();
    Program program(exe);
    if (!Screen().waitForWindow(milliseconds(30000)))
        throw std::runtime_error(std::string(exe) + " showed no window");
    return Seconds(SteadyTime::now() - start).count();
}

void SettleFor(milliseconds ms) {
    std::this_thread::sleep_for(ms);
}

void BM_StartUpToFirstWindow(benchmark::State& state) {
    StartUpSeconds(MINIMAL_QT_EXE);  // the first start of each reads its files from disk
    StartUpSeconds(VERBALUNE_EXE);
    double minimal = 0;
    double game = 0;
    std::vector<double> pairRatios;  // each start of the game against the minimal start just before
    for (auto _ : state) {
        const double baseline = StartUpSeconds(MINIMAL_QT_EXE);
        const double one = StartUpSeconds(VERBALUNE_EXE);
        minimal += baseline;
        game += one;
        pairRatios.push_back(one / baseline);
        state.SetIterationTime(one);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["minimal_ms"] = minimal / n * 1000;
    state.counters["game_ms"] = game / n * 1000;
    state.counters["ratio"] = game / minimal;
    // On a shared machine one start in a few is held up by others; the median of the pairs is
    // not moved by such a start, where the ratio of the sums is.
    std::nth_element(pairRatios.begin(), pairRatios.begin() + pairRatios.size() / 2,
                     pairRatios.end());
    state.counters["median_pair_ratio"] = pairRatios[pairRatios.size() / 2];
    state.counters["goal_ratio"] = 1.4;
    state.counters["session_bus"] = HasSessionBus();
}
BENCHMARK(BM_StartUpToFirstWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_ResidentMemoryWithGameWindowOpen(benchmark::State& state) {
    double minimal = 0;
    double game = 0;
    for (auto _ : state) {
        {
            Screen().drain();
            Program program(MINIMAL_QT_EXE);
            if (!Screen().waitForWindow(milliseconds(30000)))
                throw std::runtime_error("the minimal program showed no window");
            SettleFor(milliseconds(1000));
            minimal += program.residentMiB();
        }
        Screen().drain();
        Program program(VERBALUNE_EXE);
        const xcb_window_t signIn = Screen().waitForWindow(milliseconds(30000));
        if (!signIn)
            throw std::runtime_error("no sign-in window");
        // Return in the name field signs in; the game window follows half a second later.
        const pid_t typing = Spawn(
            {"xdotool", "windowfocus", std::to_string(signIn), "sleep", "0.2", "key", "Return"},
            Screen().display());
        int status = 0;
        waitpid(typing, &status, 0);
        if (!Screen().waitForWindow(milliseconds(10000)))
            throw std::runtime_error("no game window");
        SettleFor(milliseconds(1000));
        game += program.residentMiB();
        state.SetIterationTime(1);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["minimal_MiB"] = minimal / n;
    state.counters["game_MiB"] = game / n;
    state.counters["ratio"] = game / minimal;
    state.counters["goal_ratio"] = 1.5;
    state.counters["session_bus"] = HasSessionBus();
}
BENCHMARK(BM_ResidentMemoryWithGameWindowOpen)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kSecond);

void BM_IdleCpuOnSignInWindow(benchmark::State& state) {
    constexpr double kIdleSeconds = 10;
    double gamePercent = 0;
    double audioPercent = 0;
    double minimalPercent = 0;
    for (auto _ : state) {
        Screen().drain();
        Program minimal(MINIMAL_QT_EXE);
        Program game(VERBALUNE_EXE);
        if (!Screen().waitForWindow(milliseconds(30000)) ||
            !Screen().waitForWindow(milliseconds(30000)))
            throw std::runtime_error("a program showed no window");
        SettleFor(milliseconds(500));
        const double game0 = game.cpuSeconds();
        const double audio0 = game.cpuSeconds("SDLAudio");
        const double minimal0 = minimal.cpuSeconds();
        SettleFor(milliseconds(static_cast<int>(kIdleSeconds * 1000)));
        gamePercent += (game.cpuSeconds() - game0) / kIdleSeconds * 100;
        audioPercent += (game.cpuSeconds("SDLAudio") - audio0) / kIdleSeconds * 100;
        minimalPercent += (minimal.cpuSeconds() - minimal0) / kIdleSeconds * 100;
        state.SetIterationTime(kIdleSeconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_cpu_percent"] = gamePercent / n;
    state.counters["of_it_sound_output_percent"] = audioPercent / n;
    state.counters["minimal_cpu_percent"] = minimalPercent / n;
    state.counters["goal_percent"] = 0.1;
    state.counters["session_bus"] = HasSessionBus();
}
BENCHMARK(BM_IdleCpuOnSignInWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
