/*
 * Shows test banners and full-screen adverts and reports taps, closing and finished countdowns to
 * AdStage. The stage owns the state: each Update steps it first, then compares what it shows with
 * the nodes and corrects them. Closing therefore goes through the stage, and the cover disappears
 * when FollowFullScreen next finds no advert there. The banner and the cover are built once and
 * afterwards switched on and off.
 */
#include "engine/engine.hpp"
#include "engine/video_player.hpp"
#include "gameplay/back_key_catcher.hpp"
#include "platform/resources.hpp"
#include "platform/standin/ad_stage.hpp"
#include "platform/standin/test_consent.hpp"
#include "scenes/advert_views.hpp"
#include "scenes/frames.hpp"
#include "services/ads_controller.hpp"

namespace dizava {
namespace {

constexpr const char* heading = "TEST REKLAMI";
constexpr float bannerHeight = BannerHeight(canvasDpi);

AdStage& Stage() {
    return Service<AdStage>();
}

/// Draws what the stand-in networks show, and passes the player's taps back to them.
class AdStageView final : public Component {
public:
    void Awake() override {
        BuildBanner();
        BuildCover();
    }

    // The stage is stepped before the two Follow methods, so they draw the state that this step
    // produced.
    void Update() override {
        // What the networks do may need frames of its own.
        if (Stage().Step()) Engine::Current().RequestFrame(Due::Now());
        // Asked for after the step, so that the due time is the one that holds now. Without this
        // request a timed event of the stage could wait until something else causes a frame.
        Engine::Current().RequestFrame(Due::AtRealTime(Stage().NextDue()));
        FollowBanner();
        FollowFullScreen();
    }
    /// A rewarded video counts down the seconds to its reward.
    bool UpdatesByItself() const override { return Stage().ShownFullScreen().has_value(); }

private:
    void BuildBanner() {
        // Placement and colour stay blank here because FollowBanner sets both from the banner
        // being shown.
        banner_ = AddBox(node, "TestBanner", {}, colors::clear);
        banner_->node.SetActive(false);
        // The banner is looked up at the moment of the tap and not captured, since the stage may
        // have changed or removed it by then. With no banner the tap does nothing.
        banner_->node.Add<Button>().onClick.Add(*this, [] {
            if (const AdStage::Banner* shown = Stage().ShownBanner()) shown->clicked();
        });
        Node& strip =
            AddBox(banner_->node, "Strip", Fill({150, 150, 10, 14}), theme::cream, theme::rowRadius).node;
        AddBox(strip, "Rim", Fill(), theme::blue, theme::rowRadius).stroke = 4;
        AddImage(AddBox(strip, "Tile", At(anchor::left, {62, 0}, {80, 80}), theme::blue, 22).node, "Icon",
                 Centered({52, 52}), "Icons/storefront");
        AddText(strip, "Heading", Fill({124, 24, 6, 52}), Markup(heading),
                {.size = 38, .align = anchor::left});
        bannerNote_ = AddText(strip, "Note", Fill({124, 24, 54, 8}), "",
                              {.size = theme::smallestSize, .color = theme::muted, .align = anchor::left});
    }

    void BuildCover() {
        cover_ = Backdrop(node, "TestAdvert", 1);
        AddBackground(*cover_, "Sky", "Backgrounds/splash").color = Color::Hex(0x6A65A0);
        // Shared by the close button and the back key. False tells the stage that the advert was
        // ended early; CountDown passes true once the time has run out.
        const auto closeEarly = [] { Stage().Close(false); };
        cover_->Add<BackKeyCatcher>().onBack.Add(*this, closeEarly);
        IconButton(*cover_, "CloseAdButton", anchor::topRight, {-100, -theme::barMiddle}, "Icons/x")
            .onClick.Add(*this, closeEarly);
        AddText(*cover_, "Heading", At(anchor::center, {0, 520}, {900, 120}), Markup(heading), LightText(92));
        coverNote_ =
            AddText(*cover_, "Note", At(anchor::center, {0, 420}, {900, 60}), "", LightText(theme::bodySize));
        Node& screen = Card(*cover_, "Screen", At(anchor::center, {0, 40}, {1000, 584}), theme::cream).node;
        player_ = screen.AddChild("Clip", Fill(Margins::All(20))).Add<VideoPlayer>();
        progress_ = ProgressBar(*cover_, "Progress", At(anchor::center, {0, -340}, {760, 40}));
        advice_ = AddText(*cover_, "Advice", At(anchor::center, {0, -440}, {960, 70}), "",
                          LightText(theme::bodySize));
    }

    /// The banner has room for one of the two remarks; its heading already says that it is a test.
    static std::string NoteOf(const std::string& network, bool roomy = true) {
        // Consent is read on each call. The banner's note follows a change at the next Update,
        // while the cover keeps the note it got in Open.
        const bool personalised = Service<TestConsent>().AllowsPersonalisedAds();
        if (personalised) return network + " · gerçek bir reklam değildir";
        return network +
               (roomy ? " · gerçek bir reklam değildir · kişiselleştirilmemiş" : " · kişiselleştirilmemiş");
    }

    void FollowBanner() {
        const AdStage::Banner* shown = Stage().ShownBanner();
        banner_->node.SetActive(shown != nullptr);
        if (!shown) return;
        // The banner's anchor is passed as the pivot too, which keeps the strip flush with that
        // edge of the screen whatever its height.
        banner_->node.Place(At(shown->anchor, {}, {referenceSize.x, bannerHeight}, shown->anchor));
        banner_->color = shown->background;
        bannerNote_->text = Markup(NoteOf(shown->network, false));
    }

    void FollowFullScreen() {
        const std::optional<AdStage::FullScreen>& advert = Stage().ShownFullScreen();
        // The cover's active flag serves as the memory of the last state, so Open and Close run on
        // a change and not on every frame.
        if (advert.has_value() != cover_->IsActive()) advert ? Open(*advert) : Close();
        if (advert && advert->format == AdFormat::Rewarded) CountDown();
    }

    void Open(const AdStage::FullScreen& advert) {
        // Nodes added to the same parent since the last advert would otherwise lie over the cover.
        node.BringToFront();
        cover_->SetActive(true);
        coverNote_->text = Markup(NoteOf(advert.network));
        // For a rewarded video CountDown replaces this text in the same Update while time is left.
        advice_->text = "Oyuna dönmek için kapatabilirsin.";
        progress_->node.SetActive(advert.format == AdFormat::Rewarded);
        player_->Play(FindResource("Videos/sample", ".ogv").value_or(""));
        // Without the reset a second rewarded video would start with the seconds of the first one
        // already counted.
        watched_ = 0;
    }

    void Close() {
        cover_->SetActive(false);
        player_->Stop();
    }

    // Counts frame time, not the player's position. With a clip of 30 seconds and 12.4 watched,
    // 17.6 are left: the text shows 18, because it rounds up, and the bar stands at about 0.41.
    void CountDown() {
        watched_ += DeltaTime();
        const double left = player_->Duration() - watched_;
        // Leaving here also protects the division below: a duration of zero makes the rest zero or
        // less.
        if (left <= 0) return Stage().Close(true);
        progress_->SetValue(static_cast<float>(watched_ / player_->Duration()));
        advice_->text = Markup(fmt::format("Ödülüne {} saniye kaldı", std::ceil(left)));
    }

    Ref<Box> banner_;
    Ref<Node> cover_;
    Ref<Text> bannerNote_, coverNote_, advice_;
    Ref<Slider> progress_;
    Ref<VideoPlayer> player_;
    double watched_ = 0;
};

}  // namespace

// Each call adds another view that steps the stage, so one call is enough.
void AddTestAdverts() {
    PersistentRoot().AddChild("TestAdverts").Add<AdStageView>();
}

}  // namespace dizava
