#pragma once

#include <filesystem>

#include "platform/device.hpp"

namespace dizava {

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(std::filesystem::path dataFolder);

    /// Random, made on first use and kept in the data folder.
    std::string UniqueIdentifier() const override;
    std::string SystemLanguage() const override;
    std::string Model() const override;
    std::string PlatformName() const override;
    std::string OperatingSystem() const override;
    std::string ApplicationVersion() const override;
    std::string DataFolder() const override { return dataFolder_.string(); }
    std::string CacheFolder() const override;
    /// Hands a web, mail or store link to the desktop's opener; any other is logged and refused. False when
    /// the opener is missing or ends in failure, as it does when no program takes the link.
    Reply<bool> OpenUrl(const std::string& url) override;

private:
    std::filesystem::path dataFolder_;
    mutable std::string identifier_;
};

}  // namespace dizava
