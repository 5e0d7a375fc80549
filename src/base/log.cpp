#include "base/log.hpp"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace dizava {
namespace {

std::mutex logMutex;
std::function<void(LogLevel, std::string_view)> logSink;
std::atomic<int> unhandledErrors;

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    static constexpr std::array prefixes{"", "warning: ", "error: ", "unhandled error: "};
    if (level == LogLevel::Unhandled) ++unhandledErrors;
    const std::lock_guard lock(logMutex);
    if (logSink) return logSink(level, line);
    std::fputs(fmt::format("{}{}\n", prefixes[static_cast<int>(level)], line).c_str(), stderr);
}

void SetLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

int UnhandledErrorCount() {
    return unhandledErrors;
}

}  // namespace dizava
