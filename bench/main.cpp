/*
 * Holds the program's command line and the helpers that the groups of figures measure and report
 * with. A run either serves as the probe of one window and ends, or goes through the groups in
 * their listed order. A missed goal is only printed and leaves the exit code at 0, while an
 * exception stops the remaining groups and gives 1.
 */
#include <malloc.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "base/files.hpp"
#include "base/log.hpp"
#include "figures.hpp"
#include "support/basics/folders.hpp"

namespace dizava::bench {

void Report(const std::string& what, double value, double goal, const std::string& unit,
            const std::string& detail) {
    fmt::print("{:<46} {:>7.2f} {:<7} goal {:>6.2f}  {:<6} {}\n", what, value, unit, goal,
               value <= goal ? "met" : "MISSED", detail);
    // Shows each figure at once, even through a pipe, as the next may take minutes.
    std::fflush(stdout);
}

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Counts the time of all threads together, so it can grow faster than the clock on the wall.
double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    double size = 0, resident = 0;
    // The file counts in pages: with pages of 4,096 bytes, 51,200 resident ones make 200 MB.
    std::istringstream(ReadFile("/proc/self/statm").value()) >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeapInUseMegabytes() {
    // Large blocks that the allocator maps one by one are counted apart, in `hblkhd`.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

void MeasureCleanBuild() {
    const TempFolder scratch;
    // The shell reads both paths from the environment in quotes, so spaces in them do no harm.
    setenv("SOURCE", SourceFolder().c_str(), 1);
    setenv("SCRATCH", scratch.Path().c_str(), 1);
    const double start = NowSeconds();
    // A clone holds committed work alone, so local edits are not built. Its time is part of the
    // figure.
    const int status = std::system(R"(git clone -q "$SOURCE" "$SCRATCH/copy" &&
        CCACHE_DISABLE=1 XDG_CACHE_HOME="$SCRATCH/cache" "$SCRATCH/copy/scripts/build" >/dev/null)");
    if (status != 0) throw std::runtime_error("the clean build failed");
    Report("clean build, without caches", (NowSeconds() - start) / 60, 5, "min");
}

}  // namespace dizava::bench

int main(int argc, char** argv) {
    using namespace dizava;
    using namespace dizava::bench;
    CLI::App parser("Measures the game and prints each figure beside its goal. Run it on a quiet machine.",
                    "dizava-bench");
    bool cleanBuild = false;
    std::vector<std::string> probe;
    const std::vector<std::pair<std::string, void (*)()>> groups{{"windows", MeasureWindows},
                                                                 {"frames", MeasureFrames},
                                                                 {"memory", MeasureMemoryGrowth},
                                                                 {"pages", MeasureLeaderboardPages},
                                                                 {"crowd", MeasureCrowd}};
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(group.first);
    std::string only;
    parser.add_flag("--clean-build", cleanBuild, "Also time a build from nothing, which takes minutes");
    // The empty group hides the option from the help.
    parser.add_option("--probe", probe)->expected(2)->group("");
    parser.add_option("--only", only, "Measures one group of figures alone, the others' load aside")
        ->check(CLI::IsMember(names));
    try {
        parser.parse(argc, argv);
        SetLogSink([](LogLevel, std::string_view) {});
        // Comes before the groups, since the windows group starts this program again with
        // `--probe`.
        if (!probe.empty()) return RunWindowProbe(probe[0], probe[1]);
        for (const auto& [name, measure] : groups) {
            if (only.empty() || only == name) measure();
        }
        // With `--only`, the clean build is skipped even if its flag is given.
        if (!only.empty()) return 0;
        cleanBuild ? MeasureCleanBuild() : fmt::print("clean build: measured with --clean-build\n");
        return 0;
    } catch (const CLI::Success& done) {
        // A call for help arrives here as an exception. This handler must stay ahead of the
        // general one, which would catch it as an error.
        return parser.exit(done);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dizava-bench: {}\n", error.what());
        return 1;
    }
}
