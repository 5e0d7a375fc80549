#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dizava::server {

/// The path and query of a request, unescaped. A parameter that cannot be read is a Refusal.
class Target {
public:
    explicit Target(std::string_view text);

    /// A "*" in `pattern` stands for one segment; gives those segments when the path fits.
    std::optional<std::vector<std::string>> Match(std::string_view pattern) const;

    std::vector<std::string> All(std::string_view name) const;
    bool Has(std::string_view name) const { return !All(name).empty(); }
    std::string Text(std::string_view name) const;
    bool Flag(std::string_view name, bool absent) const;
    std::optional<int> Integer(std::string_view name) const;
    int Limit(int absent, int highest = 100) const;
    const std::vector<std::pair<std::string, std::string>>& Parameters() const { return parameters_; }

private:
    std::vector<std::string> segments_;
    std::vector<std::pair<std::string, std::string>> parameters_;
};

}  // namespace dizava::server
