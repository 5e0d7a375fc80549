#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dizava {

/// Looks a host name up. The system's lookup cannot be interrupted, so it runs on a thread that nobody waits
/// for; once this object is destroyed, `done` is no longer called.
class Lookup {
public:
    /// Gets the addresses as text, IPv4 first; none when the host is unknown. May run on any thread, or at
    /// once.
    using Done = std::function<void(std::vector<std::string>)>;

    Lookup(const std::string& host, Done done);
    ~Lookup();
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;

private:
    struct Waiter;
    std::shared_ptr<Waiter> waiter_;
};

}  // namespace dizava
