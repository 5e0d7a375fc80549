#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <string>
#include <string_view>

#include "base/random.hpp"
#include "tools/core/steps.hpp"

namespace dizava::tools {

/// What all tools share: their folders, their random numbers and the jobs that are running.
class Workbench {
public:
    Workbench(std::filesystem::path data, std::filesystem::path assets, uint64_t seed)
        : dataFolder(std::move(data)), assetsFolder(std::move(assets)), random(seed) {}

    /// Runs the job's first step at once and one more in each `Frame`.
    void Start(Steps job);
    void Frame();
    void RunUntilIdle();
    void StopAll() { running_.clear(); }
    bool IsIdle() const { return running_.empty(); }

    /// Runs `action`; what it throws becomes a failure.
    void Attempt(const std::function<void()>& action);
    /// Logs the message and makes a subcommand end with a non-zero status.
    void Fail(std::string_view message);
    bool HasFailed() const { return failed_; }

    /// File names given to jobs are relative to this folder.
    const std::filesystem::path dataFolder;
    const std::filesystem::path assetsFolder;
    Random random;

private:
    bool Advance(Steps& job);

    std::list<Steps> running_;
    bool failed_ = false;
};

/// The files of one job. A missing input is reported and reads as empty; the job then replaces no output.
class JobFiles {
public:
    explicit JobFiles(Workbench& bench) : bench_(bench) {}

    std::filesystem::path PathOf(const std::string& name) const { return bench_.dataFolder / name; }
    std::string readFileIntoString(const std::string& name, std::string_view whenMissing = "not exist...");
    /// For an input that the job cannot do without: throws when it is missing.
    std::string ReadRequired(const std::string& name) const;
    /// The same, for lines of words: throws when the file is not UTF-8 text.
    std::string ReadRequiredLines(const std::string& name) const;
    void Write(const std::string& name, std::string_view text) const;

private:
    Workbench& bench_;
    bool inputMissing_ = false;
};

}  // namespace dizava::tools
