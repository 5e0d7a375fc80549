/*
 * Turns the requests of the test store, the recorded review and the recorded share into things the
 * player sees: a purchase becomes a question whose two answers go back to the store, and the other
 * two show a notice that the act was a trial.
 */
#include "gameplay/game_manager.hpp"
#include "meta/general_pop_up.hpp"
#include "platform/standin/recorded_review.hpp"
#include "platform/standin/recorded_share.hpp"
#include "platform/standin/test_store.hpp"
#include "scenes/main_scene.hpp"

namespace dizava {
namespace {

void AskToBuy(const Product& product) {
    // Makes one callback per result; the result is captured by value because the callback can run
    // after this function has returned.
    const auto answer = [](PurchaseResult result) {
        return [result] { Service<TestStore>().Answer(result); };
    };
    GeneralPopUp::instance->Ask(
        Markup::Escape(fmt::format("{} · {}\nBu bir deneme alışverişidir; ücret alınmaz. Alınsın mı?",
                                   product.title, product.priceText)),
        answer(PurchaseResult::Bought), answer(PurchaseResult::Cancelled));
}

}  // namespace

void BuildStoreStandIns(const MainScene& scene) {
    const Node& owner = scene.controllers.AddChild("StoreStandIns");
    Service<TestStore>().onRequest.Add(owner, AskToBuy);
    Service<RecordedReview>().onRecorded.Add(owner, [] {
        GameManager::instance->ShowWarningPanel("Teşekkürler! Bu bir deneme; puanın mağazaya gönderilmedi.",
                                                true);
    });
    Service<RecordedShare>().onRecorded.Add(owner, [] {
        GameManager::instance->ShowWarningPanel("Deneme paylaşımı: yalnızca bu cihaza kaydedildi.", true);
    });
}

}  // namespace dizava
