#include "tools/core/workbench.hpp"

#include <algorithm>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava::tools {
namespace {

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

/// Why the text is not lines of UTF-8 text; empty when it is.
std::string WhyNotLines(std::string_view text) {
    for (int number = 1; const std::string& line : Split(text, '\n')) {
        const std::u32string letters = ToCodePoints(line);
        if (ToUtf8(letters) != line)
            return fmt::format("line {} holds bytes that are not UTF-8 text; save it as UTF-8", number);
        if (std::ranges::any_of(
                letters, [](char32_t c) { return (c < U' ' && c != U'\t' && c != U'\r') || c == 0x7F; }))
            return fmt::format("line {} holds a control character, as a binary file does", number);
        ++number;
    }
    return "";
}

}  // namespace

void Workbench::Start(Steps job) {
    if (Advance(job)) running_.push_back(std::move(job));
}

void Workbench::Frame() {
    // Jobs that start during this frame have had their step already.
    auto job = running_.begin();
    for (size_t left = running_.size(); left > 0; --left)
        job = Advance(*job) ? std::next(job) : running_.erase(job);
}

void Workbench::RunUntilIdle() {
    while (!IsIdle()) Frame();
}

void Workbench::Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

void Workbench::Fail(std::string_view message) {
    WriteLog(LogLevel::Error, message);
    failed_ = true;
}

bool Workbench::Advance(Steps& job) {
    bool hasMore = false;
    Attempt([&] { hasMore = job.Advance(); });
    return hasMore;
}

std::string JobFiles::readFileIntoString(const std::string& name, std::string_view whenMissing) {
    if (auto text = ReadFile(PathOf(name))) return WithoutByteOrderMark(std::move(*text));
    bench_.Fail(fmt::format("{}{}", whenMissing, PathOf(name).string()));
    inputMissing_ = true;
    return "";
}

std::string JobFiles::ReadRequired(const std::string& name) const {
    if (auto text = ReadFile(PathOf(name))) return WithoutByteOrderMark(std::move(*text));
    throw std::runtime_error("not exist..." + PathOf(name).string());
}

std::string JobFiles::ReadRequiredLines(const std::string& name) const {
    std::string text = ReadRequired(name);
    if (const std::string why = WhyNotLines(text); !why.empty())
        throw std::runtime_error(fmt::format("{}: {}", PathOf(name).string(), why));
    return text;
}

void JobFiles::Write(const std::string& name, std::string_view text) const {
    if (name.empty()) throw std::runtime_error("The output file has no name");
    const std::filesystem::path path = PathOf(name);
    if (inputMissing_ && exists(path)) {
        LogWarning("{} is left as it was, because an input is missing", path.string());
        return;
    }
    create_directories(path.parent_path());
    WriteFileAtomically(path, text);
}

}  // namespace dizava::tools
