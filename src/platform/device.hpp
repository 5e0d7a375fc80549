#pragma once

#include <string>

#include "base/reply.hpp"

namespace dizava {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The same for every run on one data folder.
    virtual std::string UniqueIdentifier() const = 0;
    /// A two-letter code such as "tr"; Chinese in a known script is "zh-Hans" or "zh-Hant".
    virtual std::string SystemLanguage() const = 0;
    virtual std::string Model() const = 0;
    /// Its name alone, such as "Linux", and its name with its version.
    virtual std::string PlatformName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string ApplicationVersion() const = 0;
    /// Kept across runs.
    virtual std::string DataFolder() const = 0;
    /// May be emptied between runs.
    virtual std::string CacheFolder() const = 0;
    /// Hands the link to a program that opens it. The reply is false once it is known that none could;
    /// it may come late, or never, while the program runs.
    virtual Reply<bool> OpenUrl(const std::string& url) = 0;
};

}  // namespace dizava
