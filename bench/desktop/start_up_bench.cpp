// The desktop program from process start to the home scene, headless with fixed frame steps, as
// a player's first launch (a fresh data folder): wall time of the whole process (loading the
// program and its libraries, opening the store, the loading scene's 36 loads, the 40 frames it
// waits, the home scene, the exit), and its peak resident memory.
//
// Its peer in the same run is the program asked only for --help: the floor of loading the program
// and its libraries. START_UP_PEERS=<program>[:<program>...] measures other builds of the program
// too (for example the one before a change), under the same machine load.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kHomeEntered = "scene entered: home (frame 42)";

struct Run {
    bool succeeded = false;
    double peakResidentMegabytes = 0;
};

// Runs the program to frame 42 (the first frame of the home scene) on a fresh data folder, or
// only for its usage when `helpOnly`.
Run runProgram(const std::string& program, bool helpOnly) {
    Run run;
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("start_up_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::vector<std::string> arguments = {program, "--headless", "--fixed-step", "--frames",
                                          "42",    "--data",     data.string()};
    if (helpOnly) arguments = {program, "--help"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (::pipe(output) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, got);
    ::close(output[0]);
    if (spawned == 0) {
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                        (helpOnly || text.find(kHomeEntered) != std::string::npos);
        run.peakResidentMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    }
    std::filesystem::remove_all(data);
    return run;
}

void measure(benchmark::State& state, const std::string& program, bool helpOnly) {
    double peak = 0;
    for (auto _ : state) {
        Run run = runProgram(program, helpOnly);
        if (!run.succeeded) {
            state.SkipWithError(("did not run to its end: " + program).c_str());
            return;
        }
        peak = std::max(peak, run.peakResidentMegabytes);
    }
    state.counters["peak_resident_MB"] = peak;
}

void BM_ProcessStartToHome(benchmark::State& state, std::string program) {
    measure(state, program, false);
}

void BM_ProcessStartToHelp(benchmark::State& state, std::string program) {
    measure(state, program, true);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_ProcessStartToHome", BM_ProcessStartToHome,
                                 std::string(MONSTER_LINK_PROGRAM))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ProcessStartToHelp", BM_ProcessStartToHelp,
                                 std::string(MONSTER_LINK_PROGRAM))
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    const char* peers = std::getenv("START_UP_PEERS");
    std::string list = peers ? peers : "";
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) {
            std::string peer = list.substr(start, end - start);
            benchmark::RegisterBenchmark(("BM_ProcessStartToHome/peer:" + peer).c_str(),
                                         BM_ProcessStartToHome, peer)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
        }
        start = end + 1;
    }
    return true;
}();

}  // namespace
