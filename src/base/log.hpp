#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace dizava {

enum class LogLevel { Info, Warning, Error, Unhandled };

/// Writes one line to the log; one of more than 4096 bytes is cut there, with a mark that says so. Safe on
/// any thread.
void WriteLog(LogLevel level, std::string_view line);

/// Sends the log to `sink` instead of standard error; an empty sink restores standard error.
void SetLogSink(std::function<void(LogLevel, std::string_view)> sink);

/// The number of lines of level Unhandled that this process has logged.
int UnhandledErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `action`; an exception is logged as an unhandled error and gives false.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::Unhandled, error.what());
        return false;
    }
}

}  // namespace dizava
