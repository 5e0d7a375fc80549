#include "platform/desktop/net/lookup.hpp"

#include <netdb.h>

#include <mutex>
#include <thread>

namespace dizava {
namespace {

std::vector<std::string> Addresses(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0) return {};
    std::vector<std::string> addresses;
    for (const int family : {AF_INET, AF_INET6}) {
        for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
            char text[NI_MAXHOST];
            if (entry->ai_family == family && getnameinfo(entry->ai_addr, entry->ai_addrlen, text,
                                                          sizeof text, nullptr, 0, NI_NUMERICHOST) == 0)
                addresses.emplace_back(text);
        }
    }
    freeaddrinfo(list);
    return addresses;
}

}  // namespace

struct Lookup::Waiter {
    std::mutex mutex;
    Done done;
};

Lookup::Lookup(const std::string& host, Done done) : waiter_(std::make_shared<Waiter>()) {
    if (auto literal = Addresses(host, AI_NUMERICHOST); !literal.empty()) {
        done(std::move(literal));
        return;
    }
    waiter_->done = std::move(done);
    std::thread([host, waiter = waiter_] {
        auto addresses = Addresses(host, 0);
        const std::lock_guard lock(waiter->mutex);
        if (waiter->done) waiter->done(std::move(addresses));
    }).detach();
}

Lookup::~Lookup() {
    const std::lock_guard lock(waiter_->mutex);
    waiter_->done = nullptr;
}

}  // namespace dizava
