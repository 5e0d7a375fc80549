#pragma once

#include "base/event.hpp"
#include "platform/store.hpp"

namespace dizava {

/// Sells everything for nothing. Whoever listens to `onRequest` asks the player and calls Answer.
class TestStore final : public Store {
public:
    std::optional<Product> Find(const std::string& id) const override;
    Reply<PurchaseResult> Purchase(const std::string& id) override;
    /// Ends the purchase that is under way, if any.
    void Answer(PurchaseResult result);

    Event<const Product&> onRequest;
    bool failing = false;

private:
    Promise<PurchaseResult> pending_;
};

}  // namespace dizava
