/*
 * Collects log messages as single lines through the log sink and draws them in a scrolling list.
 */
#include "tools/window/log_view.hpp"

#include <imgui.h>

#include <utility>

#include "base/text.hpp"

namespace dizava::tools {
namespace {

constexpr size_t mostLines = 20'000;

}  // namespace

LogView::LogView() {
    // The sink holds `this`, so the view must stay at one address and the destructor has to clear
    // the sink.
    SetLogSink([this](LogLevel level, std::string_view text) {
        for (const std::string& line : Split(text, '\n', EmptyPieces::Drop)) Add(level, line);
    });
}

void LogView::Draw() {
    ImGui::BeginChild("log", {0, 0}, true, ImGuiWindowFlags_HorizontalScrollbar);
    ImGuiListClipper visible;
    visible.Begin(static_cast<int>(lines_.size()));
    while (visible.Step()) {
        for (int i = visible.DisplayStart; i < visible.DisplayEnd; ++i) {
            const auto& [level, text, repeats] = lines_[i];
            const ImVec4 color =
                level == LogLevel::Info ? ImVec4(0.85f, 0.87f, 0.9f, 1) : ImVec4(1, 0.5f, 0.4f, 1);
            ImGui::TextColored(color, repeats > 1 ? "%s (x%d)" : "%s", text.c_str(), repeats);
        }
    }
    // Scrolls to the bottom after new lines or repeats only, leaving the developer free to scroll
    // back in between.
    if (std::exchange(hasNewLines_, false)) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void LogView::Add(LogLevel level, const std::string& text) {
    hasNewLines_ = true;
    // Only a direct repeat is counted, and it keeps the first one's level: the same text three
    // times in a row shows as one line with (x3).
    if (!lines_.empty() && lines_.back().text == text) {
        ++lines_.back().repeats;
        return;
    }
    lines_.push_back({level, text});
    if (lines_.size() > mostLines) lines_.pop_front();
}

}  // namespace dizava::tools
