#pragma once

#include <deque>
#include <string>

#include "base/log.hpp"

namespace dizava::tools {

/// Takes over the log for as long as it lives, and shows its latest lines.
class LogView {
public:
    LogView();
    ~LogView() { SetLogSink({}); }
    LogView(const LogView&) = delete;
    LogView& operator=(const LogView&) = delete;

    void Draw();

private:
    struct Line {
        LogLevel level;
        std::string text;
        int repeats = 1;
    };

    void Add(LogLevel level, const std::string& text);

    std::deque<Line> lines_;
    bool hasNewLines_ = false;
};

}  // namespace dizava::tools
