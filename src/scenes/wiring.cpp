#include "scenes/wiring.hpp"

#include <ranges>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "base/lifetime.hpp"
#include "base/text.hpp"
#include "competition/crown_scroller.hpp"
#include "competition/crown_track_items.hpp"
#include "competition/entries.hpp"
#include "competition/leaderboard_notification_controller.hpp"
#include "competition/leaderboard_ui_controller.hpp"
#include "competition/player_row.hpp"
#include "competition/ranking_panel.hpp"
#include "competition/tournament_button_controller.hpp"
#include "competition/tournament_pop_ups.hpp"
#include "competition/tournament_reward_animation_controller.hpp"
#include "competition/tournament_season.hpp"
#include "competition/tournament_season_controller.hpp"
#include "competition/tournament_star_controller.hpp"
#include "competition/tournament_ui_controller.hpp"
#include "gameplay/block_ui_controller.hpp"
#include "gameplay/decorations.hpp"
#include "gameplay/game_manager.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/hint_controllers.hpp"
#include "gameplay/letter_wheel.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_point_controller.hpp"
#include "gameplay/new_tutorial_controller.hpp"
#include "gameplay/trace_manager.hpp"
#include "gameplay/tutorial_controller.hpp"
#include "gameplay/ui_manager.hpp"
#include "meta/daily_gift_controller.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/dictionary_tutorial.hpp"
#include "meta/general_pop_up.hpp"
#include "meta/menu_buttons.hpp"
#include "meta/passport_controller.hpp"
#include "meta/rate_controller.hpp"
#include "meta/section_background.hpp"
#include "meta/section_gift_animator.hpp"
#include "meta/settings_controller.hpp"
#include "meta/shop_controller.hpp"
#include "meta/sound_manager.hpp"
#include "meta/splash.hpp"
#include "online/facebook_controller.hpp"
#include "online/nakama_facebook_controller.hpp"
#include "online/player_view.hpp"
#include "online/portrait_controllers.hpp"
#include "online/profile_button_controller.hpp"
#include "online/profile_edit_controller.hpp"
#include "online/side_button.hpp"
#include "services/ads_controller.hpp"
#include "services/cross_promo.hpp"
#include "services/privacy_widgets.hpp"
#include "services/tovra_gdpr_manager.hpp"
#include "teams/badge_editor.hpp"
#include "teams/chat_cells.hpp"
#include "teams/chat_help_controller.hpp"
#include "teams/chat_input_controller.hpp"
#include "teams/chat_user_help.hpp"
#include "teams/team_badge.hpp"
#include "teams/team_button_controller.hpp"
#include "teams/team_chat_tab.hpp"
#include "teams/team_create_tab.hpp"
#include "teams/team_discovery.hpp"
#include "teams/team_members_tab.hpp"
#include "teams/team_menu_info_bar.hpp"
#include "teams/team_menu_tab.hpp"
#include "teams/team_menu_ui.hpp"
#include "teams/team_pop_ups.hpp"

namespace dizava {
namespace {

// Each controller is `c`, so that its fields name themselves. Only what a builder fills in is listed: what
// the game sets as it runs (the cell being swiped or picked, the chosen portrait, the player's own row as it
// scrolls, the rows of a team's members) is not.
#define WIRED(...) wiring.Fields(#__VA_ARGS__, __VA_ARGS__)

// The random hint is never locked and has no tutorial, so it has no warning and no pointer.
void ListLockAndTutorial(const HintController& c, Wiring& wiring) {
    WIRED(c.WarningPanel, c.pointer, c.WarningPanelText);
}
void List(const MultiHintController& c, Wiring& wiring) {
    ListLockAndTutorial(c, wiring);
}

void List(const CrownScroller& c, Wiring& wiring) {
    WIRED(c.crownController, c.crownPoint, c.crownScrollDotController, c.view, c.canvasGroup);
}

void List(const TrackItem& c, Wiring& wiring) {
    WIRED(c.centerPoint, c.LeftPoint);
}

void List(const Crown& c, Wiring& wiring) {
    WIRED(c.CrownImage, c.RotateShine);
}

void List(const CrownController& c, Wiring& wiring) {
    WIRED(c.crowns);
}

void List(const ArcItem& c, Wiring& wiring) {
    WIRED(c.DotImageRT, c.CrownPointText);
}

void List(const CrownPoint& c, Wiring& wiring) {
    WIRED(c.rail, c.FillImage);
}

void List(const CrownScrollDot& c, Wiring& wiring) {
    WIRED(c.DotImage);
}

void List(const CrownScrollDotController& c, Wiring& wiring) {
    WIRED(c.dots);
}

void List(const TournamentEntry& c, Wiring& wiring) {
    WIRED(c.BigCoinPack, c.SmallCoinPack, c.CoinRewardAmountContainer, c.CrownRewardAmountContainer,
          c.RewardCoinAmountText, c.NoCoinRewardText, c.RewardCrownAmountText, c.NoCrownRewardText);
}

void List(const LeaderboardNotificationController& c, Wiring& wiring) {
    WIRED(c.NotiText, c.PS, c.arrow, c.BackgroundImage);
}

void List(const LeaderboardUIController& c, Wiring& wiring) {
    WIRED(c.FacebookPanel, c.separatorTemplate, c.RemainingTextBg, c.ScoreText, c.MontlyButtonActive,
          c.AllTimeButtonActive, c.MontlyButtonPassive, c.AllTimeButtonPassive, c.WorldButton, c.RegionButton,
          c.FriendsButton);
}

void List(const PlayerRow& c, Wiring& wiring) {
    WIRED(c.BGImage, c.MedalImage, c.CrownImage, c.RankText, c.ScoreText, c.displayNameTextBottom,
          c.DisplayNameTextMiddle);
}

void List(const RankingPanel& c, Wiring& wiring) {
    WIRED(c.ParentPanel, c.WaitingPanel, c.NoDataPanel, c.ShareButton, c.BackButton, c.ShareButtonIcon,
          c.list, c.RemainingTimeText, c.FixedEntryYourself);
}

void List(const TournamentButtonController& c, Wiring& wiring) {
    WIRED(c.Ibre, c.NoWifi, c.RibbonFront, c.RibbonBack, c.InfoText, c.RankText, c.LevelUpAnim);
}

void List(const TournamentPopUps& c, Wiring& wiring) {
    WIRED(c.JoinTournamentPanel, c.RewardTournamentPanel, c.NoWifiPanel, c.RankInfoText,
          c.RewardCoinAmountText, c.RewardCrownPointAmountText, c.CollectButton);
}

void List(const TournamentRewardAnimationController& c, Wiring& wiring) {
    WIRED(c.RootCanvas, c.shield, c.CrownPointPosition, c.CrownPointTransform, c.CrownPointTemplate,
          c.SpawnCrown, c.ProfileCrownImage, c.ProfileCrownImagePS);
}

void List(const TournamentSeason& c, Wiring& wiring) {
    WIRED(c.CanvasGroup, c.CrownPanel, c.Parilti, c.Parilti2, c.PointerImage, c.Letter, c.CrownImage);
}

void List(const TournamentSeasonEast& c, Wiring& wiring) {
    WIRED(c.ivy1, c.ivy2, c.ivy3, c.ivy4);
}

void List(const TournamentSeasonSouth& c, Wiring& wiring) {
    WIRED(c.skull);
}

void List(const TournamentSeasonWest& c, Wiring& wiring) {
    WIRED(c.castle, c.rocks, c.leaves);
}

void List(const TournamentSeasonController& c, Wiring& wiring) {
    WIRED(c.CrownPanel, c.tournamentSeasons, c.RankPanelCrownScroller, c.ProfilePanelCrownScroller,
          c.seasonTitle, c.seasonDateTitle);
}

void List(const TournamentStarController& c, Wiring& wiring) {
    WIRED(c.TournamentStarPanel, c.TournamentStarContainer, c.DestinationStarObject,
          c.DestinationStarObjectShine, c.TournamentStarCountText);
}

void List(const TournamentUIController& c, Wiring& wiring) {
    WIRED(c.crownScroller, c.ContinuePanelInFinishHeader);
}

void List(const BlockUIController& c, Wiring& wiring) {
    WIRED(c.LetterContainerCanvasGroup, c.Plate);
}

void List(const FireWorksOnLevelFinish& c, Wiring& wiring) {
    WIRED(c.particleSystem1);
}

void List(const GameManager& c, Wiring& wiring) {
    WIRED(c.WellcomeScreen, c.WellcomeScreenUI, c.GameplayScreen, c.BackgroundImage,
          c.SettingsButtonInMainScreen, c.PlayButtonInMainScreen, c.PassportButtonInMainScreen,
          c.LevelButtonInMainScreen, c.SeyyahnameTextInMainScreen, c.classictext, c.CrossPromoOnMainScreen,
          c.ScoreTextInMainScreen, c.MainMenuPanel, c.levelGrid, c.headerText, c.scrollRect, c.GridLayoutBG,
          c.BonusWordInformPanel, c.ExtraWordInformPanel, c.SecondLevelInfoPanel,
          c.ExtraWordsForLeaderboardInfoPanel, c.exitConfirmPopUp, c.WaitingPanel, c.InfoPanel,
          c.InfoPanelText);
}

void List(const GridCellController& c, Wiring& wiring) {
    WIRED(c.image, c.text);
}

void List(const HintController& c, Wiring& wiring) {
    WIRED(c.button, c.Lock, c.RedCircle, c.freeUsesText, c.costText);
}

void List(const PickUpHintController& c, Wiring& wiring) {
    ListLockAndTutorial(c, wiring);
    WIRED(c.PickUpBoosterpanel, c.ClosePickUpHintButton);
}

void List(const LetterButtonController& c, Wiring& wiring) {
    WIRED(c.text, c.ButtonImage);
}

void List(const UILetterController& c, Wiring& wiring) {
    WIRED(c.LetterContainer, c.LetterButtonTemplate, c.radialLayout);
}

void List(const LevelManager& c, Wiring& wiring) {
    WIRED(c.gameplaypanel, c.welcomepanel, c.settingandshoppanel, c.canvas, c.background, c.glg, c.pool,
          c.CoinImage, c.highlightImage, c.AnimateletterTemplate, c.CollectedStringPanel,
          c.CollectedStringObjectsPanel, c.CelebrationPanel, c.ControlsPanel, c.LetterContainerCanvasGroup,
          c.ShopButton, c.BackButton, c.LevelButton, c.SettingsButton, c.WordBagButton, c.ShuffleButton,
          c.dictionarybutton, c.WatchButtonInGame, c.LevelNameText, c.extraWordText, c.warningText,
          c.extraWordPanel, c.WarningPanel, c.FinishLevelPanel, c.World, c.Buildings, c.PlaneContainer,
          c.nextButton, c.SettingsButtonOnFinish, c.finishControls, c.FinishLevelPanelUpplerlevel,
          c.FinishLevelEpisodeText, c.sectionText, c.ScoreText, c.ScoreTextMonthly, c.ScoreTextMonthName,
          c.FinishPuzzleSliderText, c.GeneralScorePanel, c.MontlyScorePanel, c.FinishPuzzleSlider,
          c.FinishPuzzleSliderFillArea, c.rlg, c.PlaneContainerrlg, c.Plane, c.PlaneRoute,
          c.leaderboardNotificationController, c.GameFinishPS, c.CrossPromoOnFinishScreen);
}

void List(const LevelPointController& c, Wiring& wiring) {
    WIRED(c.PointPanel, c.Plane, c.PointText, c.Clouds);
}

void List(const NewTutorialController& c, Wiring& wiring) {
    WIRED(c.TutorialPanel, c.Arrow, c.TutorialText);
}

void List(const TraceManager& c, Wiring& wiring) {
    WIRED(c.lineRenderer, c.CollectedText);
}

void List(const TutorialController& c, Wiring& wiring) {
    WIRED(c.tutorialPanel, c.pointer, c.LetterContainer, c.text1, c.text2);
}

void List(const UIManager& c, Wiring& wiring) {
    WIRED(c.grid, c.cellTemplate, c.comingSoonPanel, c.comingSoonText);
}

void List(const DailyGiftController& c, Wiring& wiring) {
    WIRED(c.DailyGiftPanel, c.CoinImagBig, c.CollectButton, c.DoubleCollectButton, c.picktext, c.CongText,
          c.coincountText, c.DoublecoincountText);
}

void List(const DictionaryController& c, Wiring& wiring) {
    WIRED(c.DictionaryPanel, c.backArrow, c.dictionarybutton, c.listView, c.meaningView, c.Title,
          c.SelectedWordDefinition);
}

void List(const DictionaryTutorial& c, Wiring& wiring) {
    WIRED(c.DictionaryTutorialPanel, c.pointer, c.from, c.to);
}

void List(const GeneralPopUp& c, Wiring& wiring) {
    WIRED(c.Panel, c.YesNoPanel, c.PopUpText, c.OKButtonText, c.YesButtonText, c.NoButtonText, c.OKButton,
          c.YesButton, c.NoButton);
}

void List(const MainMenuButton& c, Wiring& wiring) {
    WIRED(c.buttonComponent, c.percentageText);
}

void List(const PuzzleButton& c, Wiring& wiring) {
    WIRED(c.buttonComponent, c.lockImage, c.radialLayout);
}

void List(const PassportController& c, Wiring& wiring) {
    WIRED(c.passport, c.pages, c.LeftPage1, c.LeftPage2, c.LeftPageCover, c.NextButton, c.PreButton,
          c.closebutton, c.gameoverpanel, c.okbutton, c.finishDateText);
}

void List(const RateController& c, Wiring& wiring) {
    WIRED(c.RatePanel, c.hiddenInScreenshots);
}

void List(const SectionBackground& c, Wiring& wiring) {
    WIRED(c.builtIn, c.downloaded);
}

void List(const SectionGiftAnimator& c, Wiring& wiring) {
    WIRED(c.CoinImageWidthPS, c.RandomHintTemplate, c.SectionGiftBox);
}

void List(const SettingsController& c, Wiring& wiring) {
    WIRED(c.SettingsPanel, c.extraButtons, c.musicSlider, c.soundSlider, c.musicHandleImage,
          c.soundHandleImage, c.NotificatonImage);
}

void List(const ShopController& c, Wiring& wiring) {
    WIRED(c.ShopButton, c.ShopCreditText, c.CoinImageWidth, c.coinposofshop, c.ShopPanel, c.VideoPanel,
          c.list, c.CoinCountText, c.videoInfoText, c.watchButton);
}

void List(const SoundManager& c, Wiring& wiring) {
    WIRED(c.bgmusicAudioSource, c.soundEffectsAudioSource, c.buttonClickAudioSource, c.coinAudioSource);
}

void List(const Loader& c, Wiring& wiring) {
    WIRED(c.slider);
}

void List(const SplashAnimationController& c, Wiring& wiring) {
    WIRED(c.firstTitleText, c.secondTitleText, c.buildings);
}

void List(const ParticleEffectMainScreen& c, Wiring& wiring) {
    WIRED(c.MainParticleSystem);
}

void List(const FacebookController& c, Wiring& wiring) {
    WIRED(c.FacebookInvitePanel, c.InformText, c.FacebookInviteButton, c.FacebookLoginButtonOnSettingsScreen,
          c.FacebookShareButton, c.FacebookIconOnShareButton, c.FacebookTextOnShareButton);
}

void List(const NakamaFacebookController& c, Wiring& wiring) {
    WIRED(c.FacebookConnectPanel, c.FacebookConnectInnerPanel, c.FacebookConnectConflictPanel,
          c.ConnectButtonFacebookConnectPanel, c.ConnectButtonSettingsScreen, c.ConnectButtonMainScreen,
          c.MigrateButton, c.playerDataStorage);
}

void List(const PlayerView& c, Wiring& wiring) {
    WIRED(c.ProfileImage, c.nameTexts);
}

void List(const PortraitUIController& c, Wiring& wiring) {
    WIRED(c.PortraitsButton, c.CrownsButton, c.CrownAndPortraitPanel, c.CrownsPanel);
}

void List(const PortraitPanelController& c, Wiring& wiring) {
    WIRED(c.PortraitPanel, c.BackgroundImage, c.comingsoonText, c.silhouetteImage);
}

void List(const ProfileButtonController& c, Wiring& wiring) {
    WIRED(c.CusttomProfilePanel, c.DefaultProfilePanel, c.CustomProfileImage, c.CrownProfileImage);
}

void List(const ProfileImageSetter& c, Wiring& wiring) {
    WIRED(c.CustomProfileImage, c.DisplayNameText);
}

void List(const ProfileButton& c, Wiring& wiring) {
    WIRED(c.ProfileImage, c.ProfileFrame);
}

void List(const ProfileEditController& c, Wiring& wiring) {
    WIRED(c.ProfileEditPanel, c.ProfileDisplayNameWarningText, c.ProfilePictureContainer,
          c.ProfileDisplayNameInputField, c.ProfileUpdateButton, c.CloseButton);
}

void List(const SideButton& c, Wiring& wiring) {
    WIRED(c.Button, c.WarningText);
}

void List(const AdsController& c, Wiring& wiring) {
    WIRED(c.NakamaButtonPanel, c.GamePanel);
}

void List(const CrossPromoScript& c, Wiring& wiring) {
    WIRED(c.videoContainer, c.videoPlayer, c.nameText, c.buttonPlayText, c.downloadButton, c.playButton);
}

void List(const CustomGdpr& c, Wiring& wiring) {
    WIRED(c.headerText, c.descriptionText, c.acceptText, c.consentText, c.acceptButton);
}

void List(const CustomGdprSwitchToggle& c, Wiring& wiring) {
    WIRED(c.handle, c.backgroundImage);
}

void List(const TovraGdprTester& c, Wiring& wiring) {
    WIRED(c.resetConsentButton, c.openSettingsButton, c.closeSettingsButton, c.settingsTab);
}

void List(const TovraGdprManager& c, Wiring& wiring) {
    WIRED(c.customGdpr);
}

void List(const TeamBadgeGeneratorController& c, Wiring& wiring) {
    WIRED(c.TeamBadge, c.FrameScroller, c.BackgroundColorScroller, c.PatternScroller, c.PatternColorScroller,
          c.SymbolScroller, c.SymbolColorScroller);
}

void List(const TeamBadgeCreateTab& c, Wiring& wiring) {
    WIRED(c.teamBadgeGeneratorController);
}

void List(const ChatUserMessage& c, Wiring& wiring) {
    WIRED(c.DisplayNameText, c.MessageDateText, c.MessageText, c.Bubble);
}

void List(const ChatUserRequest& c, Wiring& wiring) {
    WIRED(c.AcceptButton, c.DeclineButton);
}

void List(const ChatAskHelpButton& c, Wiring& wiring) {
    WIRED(c.button, c.buttonText);
}

void List(const ChatInputController& c, Wiring& wiring) {
    WIRED(c.ChatContentPanel, c.InputField, c.ChatAskHelpButton);
}

void List(const ChatUserHelp& c, Wiring& wiring) {
    WIRED(c.ColoredBGImage, c.DisplayNameText, c.HelpCountText, c.ClickReactionText, c.HelpButton,
          c.HelpSteps, c.BulbLight);
}

void List(const TeamBadge& c, Wiring& wiring) {
    WIRED(c.Frame, c.FrameMask, c.Pattern, c.Symbol, c.Background);
}

void List(const TeamButtonController& c, Wiring& wiring) {
    WIRED(c.NoTeamPanel, c.NotiIcon, c.TeamBadge);
}

void List(const TeamChatTab& c, Wiring& wiring) {
    WIRED(c.container, c.ChatInputController);
}

void List(const TeamCreateTab& c, Wiring& wiring) {
    WIRED(c.TeamNameInput, c.TeamDescInput, c.RequiredScoreNo, c.RequiredScore25000, c.RequiredScore50000,
          c.JoinTypeAnyone, c.JoinTypeByRequest, c.TeamBadge, c.ForCreate, c.ForEdit);
}

void List(const TeamSearchResultItem& c, Wiring& wiring) {
    WIRED(c.teamBadge, c.teamNameText, c.membersText, c.criteriaText, c.criteriaContainer);
}

void List(const TeamSearchResultTab& c, Wiring& wiring) {
    WIRED(c.InvitationPanel);
}

void List(const TeamMemberEntry& c, Wiring& wiring) {
    WIRED(c.LeaderImage, c.KickButtonContainer, c.HelpText, c.KickButton);
}

void List(const TeamMenuInfoBar& c, Wiring& wiring) {
    WIRED(c.searchBar, c.infoWithoutTeam, c.infoWithTeam, c.searchInputField, c.infoWithoutTeamText,
          c.teamName, c.onlineUserCountText, c.teamBadge, c.teamInfoButton, c.withTeamInfoPopupButton,
          c.kickUserButton);
}

void List(const TeamListTab& c, Wiring& wiring) {
    WIRED(c.container, c.NoDataPanel);
}

void List(const TeamMenuTabButton& c, Wiring& wiring) {
    WIRED(c.button, c.bgImage, c.buttonText);
}

void List(const TeamMenuUI& c, Wiring& wiring) {
    WIRED(c.Panel, c.BackButton, c.WaitingPanel, c.tabButtons, c.infoBar, c.joinTab, c.membersTab,
          c.searchTab, c.createTab, c.badgeTab, c.chatTab, c.teamInfoWithMembers, c.teamInfoWithoutMembers,
          c.teamInfoPop);
}

void List(const TeamSummaryPopUp& c, Wiring& wiring) {
    WIRED(c.teamBadge, c.teamNameText, c.teamDescText, c.teamMembersCountText, c.teamScoreText,
          c.teamHelpText, c.teamRequiredText, c.teamJoinTypeText);
}

void List(const TeamInfoWithMembersPopUp& c, Wiring& wiring) {
    WIRED(c.container);
}

void List(const TeamInfoWithoutMembersPopUp& c, Wiring& wiring) {
    WIRED(c.ForAdmin, c.ForNormal);
}

#undef WIRED

/// Lists a controller's fields when the component is one.
using Check = bool (*)(const Component&, Wiring&);

template <class C>
constexpr Check Checker() {
    return [](const Component& component, Wiring& wiring) {
        const auto* controller = dynamic_cast<const C*>(&component);
        if (controller) List(*controller, wiring);
        return controller != nullptr;
    };
}

// A controller that derives from another is checked for the fields of both.
constexpr Check checks[] = {
    Checker<CrownScroller>(),
    Checker<TrackItem>(),
    Checker<Crown>(),
    Checker<CrownController>(),
    Checker<ArcItem>(),
    Checker<CrownPoint>(),
    Checker<CrownScrollDot>(),
    Checker<CrownScrollDotController>(),
    Checker<TournamentEntry>(),
    Checker<LeaderboardNotificationController>(),
    Checker<LeaderboardUIController>(),
    Checker<PlayerRow>(),
    Checker<RankingPanel>(),
    Checker<TournamentButtonController>(),
    Checker<TournamentPopUps>(),
    Checker<TournamentRewardAnimationController>(),
    Checker<TournamentSeason>(),
    Checker<TournamentSeasonEast>(),
    Checker<TournamentSeasonSouth>(),
    Checker<TournamentSeasonWest>(),
    Checker<TournamentSeasonController>(),
    Checker<TournamentStarController>(),
    Checker<TournamentUIController>(),
    Checker<BlockUIController>(),
    Checker<FireWorksOnLevelFinish>(),
    Checker<GameManager>(),
    Checker<GridCellController>(),
    Checker<HintController>(),
    Checker<MultiHintController>(),
    Checker<PickUpHintController>(),
    Checker<LetterButtonController>(),
    Checker<UILetterController>(),
    Checker<LevelManager>(),
    Checker<LevelPointController>(),
    Checker<NewTutorialController>(),
    Checker<TraceManager>(),
    Checker<TutorialController>(),
    Checker<UIManager>(),
    Checker<DailyGiftController>(),
    Checker<DictionaryController>(),
    Checker<DictionaryTutorial>(),
    Checker<GeneralPopUp>(),
    Checker<MainMenuButton>(),
    Checker<PuzzleButton>(),
    Checker<PassportController>(),
    Checker<RateController>(),
    Checker<SectionBackground>(),
    Checker<SectionGiftAnimator>(),
    Checker<SettingsController>(),
    Checker<ShopController>(),
    Checker<SoundManager>(),
    Checker<Loader>(),
    Checker<SplashAnimationController>(),
    Checker<ParticleEffectMainScreen>(),
    Checker<FacebookController>(),
    Checker<NakamaFacebookController>(),
    Checker<PlayerView>(),
    Checker<PortraitUIController>(),
    Checker<PortraitPanelController>(),
    Checker<ProfileButtonController>(),
    Checker<ProfileImageSetter>(),
    Checker<ProfileButton>(),
    Checker<ProfileEditController>(),
    Checker<SideButton>(),
    Checker<AdsController>(),
    Checker<CrossPromoScript>(),
    Checker<CustomGdpr>(),
    Checker<CustomGdprSwitchToggle>(),
    Checker<TovraGdprTester>(),
    Checker<TovraGdprManager>(),
    Checker<TeamBadgeGeneratorController>(),
    Checker<TeamBadgeCreateTab>(),
    Checker<ChatUserMessage>(),
    Checker<ChatUserRequest>(),
    Checker<ChatAskHelpButton>(),
    Checker<ChatInputController>(),
    Checker<ChatUserHelp>(),
    Checker<TeamBadge>(),
    Checker<TeamButtonController>(),
    Checker<TeamChatTab>(),
    Checker<TeamCreateTab>(),
    Checker<TeamSearchResultItem>(),
    Checker<TeamSearchResultTab>(),
    Checker<TeamMemberEntry>(),
    Checker<TeamMenuInfoBar>(),
    Checker<TeamListTab>(),
    Checker<TeamMenuTabButton>(),
    Checker<TeamMenuUI>(),
    Checker<TeamSummaryPopUp>(),
    Checker<TeamInfoWithMembersPopUp>(),
    Checker<TeamInfoWithoutMembersPopUp>(),
};

/// The checks that apply to each type of component met so far, so that each type is looked up once.
using ChecksByType = std::unordered_map<std::type_index, std::vector<Check>>;

void Collect(const Node& node, ChecksByType& known, std::vector<std::string>& faults) {
    for (const auto& owned : node.Components()) {
        const Component& component = *owned;
        const std::type_index type = typeid(component);
        Wiring wiring;
        if (const auto found = known.find(type); found != known.end()) {
            for (const Check check : found->second) check(component, wiring);
        } else {
            std::vector<Check>& applying = known[type];
            for (const Check check : checks)
                if (check(component, wiring)) applying.push_back(check);
        }
        for (const std::string& field : wiring.missing)
            faults.push_back(fmt::format("{}.{} (on \"{}\")", TypeName(typeid(component)), field, node.name));
    }
    for (const Node* child : node.Children()) Collect(*child, known, faults);
}

}  // namespace

std::vector<std::string_view> Wiring::Names(std::string_view list) {
    std::vector<std::string_view> names;
    for (const auto part : std::views::split(list, ',')) {
        std::string_view name(part.begin(), part.end());
        name.remove_prefix(std::min(name.find_first_not_of(' '), name.size()));
        if (name.starts_with("c.")) name.remove_prefix(2);
        names.push_back(name);
    }
    return names;
}

void RequireWired(const Node& root) {
    ChecksByType known;
    std::vector<std::string> faults;
    Collect(root, known, faults);
    if (!faults.empty()) throw std::logic_error("the builders left unwired: " + Join(faults, ", "));
}

}  // namespace dizava
