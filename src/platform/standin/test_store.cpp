/*
 * Runs purchases against a fixed catalogue. Purchase announces a known product through onRequest
 * and returns a reply that Answer settles. An unknown id, or the failing flag, settles it as
 * Failed without a request.
 */
#include "platform/standin/test_store.hpp"

#include <fmt/core.h>

#include "base/text.hpp"

namespace dizava {
namespace {

struct Listing {
    const char *id, *title;
    /// In hundredths of a lira.
    int price;
};

constexpr Listing catalogue[] = {
    {"pack1", "Bir Avuç Altın", 1999},     {"pack2", "Altın Yığını", 5999},
    {"pack3", "Altın Kesesi", 9999},       {"pack4", "Altın Çuvalı", 19999},
    {"pack5", "Altın Sandığı", 39999},     {"pack6", "Büyük Hazine", 99999},
    {"bundle1", "Başlangıç Paketi", 4999}, {"bundle2", "Günlük Paket", 2999},
    {"bundle3", "Haftalık Paket", 17999},  {"bundle4", "Süper Paket", 94999},
};

}  // namespace

std::optional<Product> TestStore::Find(const std::string& id) const {
    for (const Listing& listing : catalogue) {
        if (listing.id != id) continue;
        // A price of 1999 splits into 19 and 99 and is written "19,99 TL"; the remainder is padded
        // to two digits.
        const int lira = listing.price / 100;
        return Product{id, listing.title, listing.price / 100.0,
                       fmt::format("{},{:02} TL", FormatN0(lira), listing.price % 100)};
    }
    return std::nullopt;
}

Reply<PurchaseResult> TestStore::Purchase(const std::string& id) {
    // An earlier purchase still under way is cancelled before its promise is replaced, or its
    // reply would stay unanswered.
    Answer(PurchaseResult::Cancelled);
    pending_ = {};
    // Taken before onRequest, since a listener may start another purchase and so replace pending_.
    const Reply<PurchaseResult> reply = pending_.GetReply();
    const std::optional<Product> product = Find(id);
    if (failing || !product) {
        Answer(PurchaseResult::Failed);
    } else {
        onRequest(*product);
    }
    return reply;
}

void TestStore::Answer(PurchaseResult result) {
    pending_.Resolve(result);
}

}  // namespace dizava
