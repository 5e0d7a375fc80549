/*
 * Answers questions about the machine, its folders and its language, and opens links through the
 * desktop. The identifier is the one value that is made here and kept: it is read from the data
 * folder, or created and written there, and then held in memory. OpenUrl starts another program
 * and waits for it on a thread of its own, so the caller gets a reply at once and the result
 * later.
 */
#include "platform/desktop/desktop_device.hpp"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>

#include "base/encoding.hpp"
#include "base/files.hpp"
#include "base/languages.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace dizava {
namespace {

// Takes 16 random bytes, the low byte of each number drawn, and writes them as hex text.
std::string NewIdentifier() {
    std::random_device source;
    std::string bytes(16, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(source()); });
    return ToHex(bytes);
}

bool MayBeOpened(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
           url.starts_with("market://");
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty text if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

DesktopDevice::DesktopDevice(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {
    std::error_code ignored;  // whoever writes there reports it
    std::filesystem::create_directories(dataFolder_, ignored);
}

std::string DesktopDevice::UniqueIdentifier() const {
    const std::filesystem::path file = dataFolder_ / "device-id";
    // Trimming lets a file that ends in a newline still match, and a blank file counts as none.
    if (identifier_.empty()) identifier_ = Trim(ReadFile(file).value_or(""));
    if (!identifier_.empty()) return identifier_;
    identifier_ = NewIdentifier();
    try {
        WriteFileAtomically(file, identifier_, FileAccess::OwnerOnly);  // it signs the player in
    } catch (const std::system_error& error) {
        LogError("The device identifier lasts for this run only: {}", error.what());
    }
    return identifier_;
}

std::string DesktopDevice::SystemLanguage() const {
    // In the order in which POSIX ranks them. A variable that is unset or names no language gives
    // way to the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (std::string language = LanguageOfLocale(locale ? locale : ""); !language.empty()) return language;
    }
    return "tr";
}

std::string DesktopDevice::Model() const {
    return SystemNames().machine;
}

std::string DesktopDevice::PlatformName() const {
    return SystemNames().sysname;
}

std::string DesktopDevice::OperatingSystem() const {
    return PlatformName() + " " + SystemNames().release;
}

std::string DesktopDevice::ApplicationVersion() const {
    return DIZAVA_VERSION;
}

std::string DesktopDevice::CacheFolder() const {
    const std::filesystem::path folder = dataFolder_ / "cache";
    std::error_code ignored;
    // Repeated on every call, so the folder comes back if it was deleted while the program runs.
    std::filesystem::create_directories(folder, ignored);
    return folder.string();
}

Reply<bool> DesktopDevice::OpenUrl(const std::string& url) {
    const Promise<bool> opened;
    if (!MayBeOpened(url)) {
        LogWarning("Not a web, mail or store link, so not opened: {}", url);
        opened.Resolve(false);
        return opened.GetReply();
    }
    // Copies, because the argument list wants writable text. The link is an argument of its own
    // and passes no shell command line here, so an "&" in it needs no quoting.
    std::string opener = "xdg-open", link = url;
    char* const arguments[] = {opener.data(), link.data(), nullptr};
    pid_t child = 0;
    // Returns the error number itself rather than setting errno. This tells only whether the
    // opener started, not whether it took the link.
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ)) {
        LogWarning("Cannot open {} with {}: {}", url, opener, std::strerror(error));
        opened.Resolve(false);
        return opened.GetReply();
    }
    // The opener may live as long as the browser does.
    std::thread([child, opened, url] {
        int status = 0;
        // Waiting also collects the ended child, which would otherwise linger as a zombie.
        const bool ended = waitpid(child, &status, 0) == child;
        const bool succeeded = ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded) LogWarning("No program opened {}", url);
        // Resolves on this thread and not on the caller's.
        opened.Resolve(succeeded);
    }).detach();
    return opened.GetReply();
}

}  // namespace dizava
