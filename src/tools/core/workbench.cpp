#include "tools/core/workbench.hpp"

#include "base/files.hpp"
#include "base/log.hpp"

namespace dizava::tools {
namespace {

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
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
