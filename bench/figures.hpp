#pragma once

#include <string>
#include <vector>

namespace dizava::bench {

/// Prints a figure beside its goal, which is an upper limit.
void Report(const std::string& what, double value, double goal, const std::string& unit,
            const std::string& detail = "");

/// On a clock that all processes share.
double NowSeconds();
double ProcessorSeconds();
double ResidentMegabytes();
/// What the program holds from the allocator, without what it freed and the allocator kept.
double HeapInUseMegabytes();
/// `share` 0.5 is the median, 1 the maximum.
double Percentile(std::vector<double> values, double share);

/// Start-up, memory and processor time of the real window against a bare one, each in a process of its own;
/// the bare one is a program of its own too.
void MeasureWindows();
/// What the game's processes run; `kind` is "new" or "still".
int RunWindowProbe(const std::string& kind, const std::string& dataFolder);

void MeasureFrames();
void MeasureMemoryGrowth();
void MeasureLeaderboardPages();
/// The local server's program under a crowd of connections, and its memory a minute after.
void MeasureCrowd();
void MeasureCleanBuild();

}  // namespace dizava::bench
