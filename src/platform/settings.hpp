#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dizava {

/// Hosts, keys, ad units and links. Their names and defaults are the table in settings.cpp.
class Settings {
public:
    /// The defaults.
    Settings();
    /// The defaults, overridden by the variables DIZAVA_<NAME>. Throws like Set.
    static Settings FromEnvironment();

    /// Takes "name=value". Throws std::invalid_argument for an unknown name or a bad value.
    void Set(std::string_view nameEqualsValue);

    const std::string& Get(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    /// One line for each setting, for --help. Secrets are not shown.
    static std::string Describe();

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace dizava
