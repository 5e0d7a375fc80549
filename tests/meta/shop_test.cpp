/*
 * Buys from the shop through a test store and grants coins directly, then compares the saved
 * balance with what the screen shows. Purchases are confirmed, declined or made to fail, and the
 * saved result is checked again after a relaunch. The grant tests look at the time while coins are
 * still flying, when the balance has not yet caught up and an interruption could lose or repeat
 * them.
 */
#include "engine/button.hpp"
#include "gameplay/hint_controllers.hpp"
#include "meta/meta_test.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/shop_controller.hpp"
#include "platform/desktop/net/network.hpp"
#include "platform/standin/test_store.hpp"

namespace dizava {
namespace {

using Shop = MetaTest;

TEST_F(Shop, APackIsCreditedOnlyWhenTheStoreSaysBought) {
    LaunchAfter(12, 10);
    Play().ReachLevel();
    Tap("RandomHintButton");
    // Ten coins do not pay for the hint, so its button leads to the shop. The rest of the test
    // needs the shop open.
    ASSERT_EQ(Screen(), Screens::ShopPanel);
    EXPECT_TRUE(game->Shows("%17 Fazla +"));

    Tap("Pack3/PriceBg");
    EXPECT_TRUE(game->Shows("ücret alınmaz"));
    Tap("HAYIR");
    Service<TestStore>().failing = true;
    Tap("Pack3/PriceBg");
    EXPECT_TRUE(game->Shows("tamamlanamadı"));
    // Neither the declined purchase nor the failed one has changed the balance.
    EXPECT_EQ(Progress().credit(), 10);

    Service<TestStore>().failing = false;
    Tap("Pack3/PriceBg");
    // The short wait shows that the 1400 coins are saved at once, while the counter on screen
    // reaches 1.410 later.
    Tap("EVET", 0.1);
    EXPECT_EQ(Progress().credit(), 1410);
    game->WaitForText("1.410");
}

TEST_F(Shop, TheStarterBundleGivesCoinsAndHintsAndIsSoldOnce) {
    // Offline the network date, and so the day of the purchase, is not known.
    for (const bool online : {true, false}) {
        // The game is quit before its folder is emptied, so the second round starts without the
        // first one's purchase.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        if (!online) options.prepare = [] { Service<Network>().SetOnline(false); };
        LaunchAfter(40);
        Tap("ShopButton");
        Tap("StarterBundle/PriceBg");
        Tap("EVET");
        // The bundle has to stay sold right after the purchase, when the shop is opened again and
        // after a relaunch.
        EXPECT_FALSE(game->CanTap("StarterBundle/PriceBg")) << online;
        Tap("ShopPanel/CloseButton");
        if (Screen() == Screens::WatchPanel) Back();
        Tap("ShopButton");
        EXPECT_FALSE(game->CanTap("StarterBundle/PriceBg")) << online;

        Launch();
        Tap("ShopButton");
        EXPECT_FALSE(game->CanTap("StarterBundle/PriceBg")) << online;
        // Offline the stored day is 0, so the bundle has to count as sold without it.
        EXPECT_EQ(Prefs().GetInt("StarterBundleDate"), online ? options.now.DayOfYear() : 0);
        EXPECT_EQ(Progress().credit(), 700);
        EXPECT_EQ(RandomHintController::instance->FreeUses(), 2);
        EXPECT_EQ(MultiHintController::instance->FreeUses(), 4);
        EXPECT_EQ(PickUpHintController::instance->FreeUses(), 4);
    }
}

TEST_F(Shop, CoinsInFlightAreStoredOnceWhateverInterruptsThem) {
    // Nothing at all, a pause, a reload of the scene and a full relaunch.
    const std::function<void()> interruptions[] = {
        [] {},
        [&] { game->Pause(), game->Resume(); },
        [&] { game->GetEngine().LoadScene("Loader"); },
        [&] { Launch(); },
    };
    for (const auto& interrupt : interruptions) {
        LaunchAfter(3).Wait(1);
        ShopController::instance->AnimateCoin(20);
        game->Wait(0.7);
        // At 0.7 seconds the coins are still in flight and the balance is the old 200. Whatever
        // follows has to end at 220: 200 would mean a lost grant, 240 one paid twice.
        EXPECT_EQ(Progress().credit(), 200);
        interrupt();
        game->Wait(5);
        EXPECT_EQ(Progress().credit(), 220);
        EXPECT_TRUE(game->Shows("220"));
    }
}

TEST_F(Shop, OverlappingGrantsAllCountAndReturnTheCoinButton) {
    LaunchAfter(3).Wait(2);
    SectionGiftAnimator& grants = *SectionGiftAnimator::instance;
    // The button's parent and position are noted before the first grant, as the animations move it
    // and overlapping ones could put it back in the wrong place.
    const Node& button = ShopController::instance->ShopButton->node;
    const Node* home = button.Parent();
    const Vec2 place = button.WorldPosition();
    grants.AnimateCoinsGeneral(7);
    game->Wait(1);
    // Both start while the first grant may still be running. 200 coins, 7 from the first and 1
    // from this one make 208; the booster adds a free hint and no coins.
    grants.Run(grants.AnimateCoinsAfterHelp_CR(ScreenManager().PlayButtonInMainScreen, false));
    grants.Run(grants.AnimateGainedRandomBooster_CR(ScreenManager().PlayButtonInMainScreen));
    game->Wait(3);
    EXPECT_EQ(Progress().credit(), 208);
    EXPECT_TRUE(game->Shows("208"));
    EXPECT_EQ(Prefs().GetInt("FreeRandomHintCount"), 1);
    EXPECT_EQ(button.Parent(), home);
    EXPECT_EQ(button.WorldPosition(), place);
    EXPECT_TRUE(game->CanTap("ShopButton"));
}

}  // namespace
}  // namespace dizava
