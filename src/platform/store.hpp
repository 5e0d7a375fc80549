#pragma once

#include <optional>
#include <string>

#include "base/reply.hpp"

namespace dizava {

struct Product {
    std::string id;
    std::string title;
    double price = 0;
    /// The price as the store writes it, with its currency.
    std::string priceText;
};

enum class PurchaseResult { Bought, Cancelled, Failed };

/// Where the shop's packs and bundles are paid for. Main thread only.
class Store {
public:
    virtual ~Store() = default;

    virtual std::optional<Product> Find(const std::string& id) const = 0;
    virtual Reply<PurchaseResult> Purchase(const std::string& id) = 0;
};

}  // namespace dizava
