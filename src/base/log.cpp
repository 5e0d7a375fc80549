/*
 * Passes each line, cut if too long, to the installed sink or else to standard error. One mutex
 * covers the choice and the write, so lines do not mix, and a sink must neither log nor set a
 * sink.
 */
#include "base/log.hpp"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace dizava {
namespace {

std::mutex logMutex;
std::function<void(LogLevel, std::string_view)> logSink;
std::atomic<int> unhandledErrors;

/// Far longer than anything the game means to tell; past it a line brings what a peer sent.
constexpr size_t longestLine = 4096;

bool IsInsideCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // Indexed by LogLevel, so the order must match the enum.
    static constexpr std::array prefixes{"", "warning: ", "error: ", "unhandled error: "};
    if (level == LogLevel::Unhandled) ++unhandledErrors;
    std::string cut;
    if (line.size() > longestLine) {
        // Steps back so as not to split a character: if a letter takes up bytes 4095 and 4096,
        // `end` becomes 4095.
        size_t end = longestLine;
        while (end > 0 && IsInsideCharacter(line[end])) --end;
        cut = fmt::format("{}... [cut, {} bytes in all]", line.substr(0, end), line.size());
        line = cut;
    }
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
