/*
 * Plays what follows a traced word: letters flying to the grid or the word bag, coins leaving
 * bonus cells, shakes for repeated or wrong words, praise, and the pointer to the last word. The
 * sequences first pulse the collected string, wait for it, and then send copies of the letters,
 * whose landing settles the cells. Timings depend on each other, since later steps wait for a
 * fixed time and not for the flights themselves. Flying nodes are recorded in one shared list.
 */
#include "base/text.hpp"
#include "engine/button.hpp"
#include "gameplay/grid_cell.hpp"
#include "gameplay/level_manager.hpp"
#include "gameplay/level_rules.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/coin_flight.hpp"
#include "meta/dictionary_controller.hpp"
#include "meta/owed_coins.hpp"
#include "meta/shop_controller.hpp"

namespace dizava {
namespace {

constexpr float flyingLetterPitch = 58;
constexpr float shakeStep = 0.035f;

/// To `reach` on one side, to the other side and back, and home.
Tween Shake(Node& node, Vec2 reach) {
    return {node, 4 * shakeStep, [&node, reach](float t) {
                // Four steps use five of the offsets; the sixth is there for t = 1, where step is
                // 4 and step + 1 reads index 5. At t = 0.375 the product is 1.5, so step is 1 and
                // the node is halfway from -1 to 1, at 0.
                constexpr float offsets[] = {0, -1, 1, -1, 0, 0};
                const auto step = static_cast<int>(t * 4);
                node.nudge = reach * Lerp(offsets[step], offsets[step + 1], t * 4 - step);
            }};
}

/// The way of a coin freed by a hint, which swings out differently each time.
Bezier WanderingCoinPath(Vec2 start, const Node& shopButton) {
    const auto width = static_cast<int>(ScreenSize().x);
    // The swing follows the screen: a width of 1080 gives a range from 135 to 216.
    const int swing = Rng().Range(width / 8, width / 5);
    const float half = shopButton.Size().x / 2;
    const Vec2 nearCounter = shopButton.WorldPosition() + Vec2{half, -half};
    return {start, start - Vec2{0, 1} * swing, nearCounter - Vec2{1, 1} * static_cast<int>(swing / 2),
            CoinCounterPosition()};
}

}  // namespace

void LevelManager::PulseCollectedString() {
    Node& panel = CollectedStringPanel->node;
    CancelTweens(panel);
    Pulse(panel, 1.2f, 0.1f).With(Ease::OutQuart).OnComplete([this] { HideCollectedString(); });
}

void LevelManager::HideCollectedString() {
    Node& panel = CollectedStringPanel->node;
    CancelTweens(panel);
    // A cancelled pulse or shake can leave the panel enlarged or off its place, so both are reset
    // for the next word.
    panel.SetScale(1);
    panel.nudge = {};
    panel.SetActive(false);
}

Node& LevelManager::MakeFlyingLetter(const std::string& letter, int position, int count) {
    Node& flying = AnimateletterTemplate->Copy(*CollectedStringObjectsPanel);
    flying.Get<Text>()->text = Markup(letter);
    // Centres the row on 0: three letters stand at -58, 0 and 58, four at -87, -29, 29 and 87.
    flying.anchoredPosition = {(position - (count - 1) / 2.f) * flyingLetterPitch, 0};
    return TrackFlight(flying);
}

Node& LevelManager::TrackFlight(Node& flying) {
    // References that have become empty are dropped whenever a new flight is added, which keeps
    // the list from growing through the level.
    std::erase_if(inFlight_, [](const Ref<Node>& earlier) { return !earlier; });
    inFlight_.emplace_back(flying);
    return flying;
}

Sequence LevelManager::PopulateWordInPuzzle(int index) {
    const Cells cells = CellsOfWord(index);
    const auto length = static_cast<int>(cells.size());
    PulseCollectedString();
    co_await Seconds(0.25f);

    CelebratePoints(length);
    Sounds().PlayWordsGoToPuzzle();
    for (int k = 0; k < length; ++k) {
        const Ref<GridCellController> cell = cells[k];
        cell->RemoveMarker("highlight");
        // The letter comes from the cell's own text, which PlaceWord writes even while the cell is
        // still hidden.
        Node& letter = MakeFlyingLetter(cell->text->text, k, length);
        MoveToWorld(letter, cell->node.WorldPosition(), 0.35f)
            .With(Ease::InQuad)
            .Delay(0.1f + 0.05f * k)
            .OnComplete([=, this, &letter] {
                letter.Destroy();
                SettleCell(index, k, false);
            });
    }
    FlyTournamentStar(cells[length / 2]->node.WorldPosition());
    // For five letters the last one lands at 0.1 + 0.2 + 0.35 = 0.65 seconds, and this waits 0.95.
    // Completed words are looked for only afterwards, when the cells have been settled.
    co_await Seconds(0.45f + 0.1f * length);  // outlasts the last letter's flight
    co_await FillCompletedWords({});
}

Sequence LevelManager::PopulateWordInPuzzleAfterHint(int index) {
    co_await Seconds(0.25f);
    const Cells cells = CellsOfWord(index);
    const auto length = static_cast<int>(cells.size());
    Sounds().PlayWordsGoToPuzzle();
    for (int k = 0; k < length; ++k) {
        // After a hint no letters fly, so the cells are settled directly, one in each frame.
        SettleCell(index, k, true);
        co_await NextFrame();
    }
    CelebratePoints(length);
    FlyTournamentStar(cells[length / 2]->node.WorldPosition());
}

/// Colours a cell of a found word, pops it, and then lets a bonus word's coin go.
void LevelManager::SettleCell(int wordIndex, int position, bool afterHint) {
    const PuzzleWord& word = level.PuzzleWords[wordIndex];
    GridCellController& cell = *CellsOfWord(wordIndex)[position];
    cell.RemoveMarker("highlight");
    cell.ShowAsFound(LevelColor);
    const Tween pop = Pulse(cell.node, 1.2f, 0.15f);
    if (!word.isBonusWord) return;
    // A traced word's letters already land one after another, so its coins share one delay, 0.1
    // seconds for five letters. After a hint the cells settle almost together, and the delay grows
    // with the position instead: 0, 0.02, 0.04 and so on.
    const float delay = 0.02f * (afterHint ? position : Length(word.word));
    pop.OnComplete([=, this, &cell] { FlyBonusCoin(cell, delay, afterHint); });
}

void LevelManager::FlyBonusCoin(GridCellController& cell, float delay, bool afterHint) {
    Node* coin = cell.node.Find("coin");
    // The pop that leads here takes time, so the level may have been left by now. A cell has no
    // coin when the word pays none or when a hint has removed it.
    if (!coin || phase_ == Phase::Away) return;
    // Moving the coin to the canvas also takes it out of the cell, so that a second settling of
    // the same cell, where two words cross, does not find this coin again.
    TrackFlight(*coin).MoveUnder(*canvas);
    const Vec2 start = coin->WorldPosition();
    if (!afterHint) {
        Sounds().PlaySoundFx("coinfirst");
        ResizeTo(*coin, {90, 90}, 0.5f);
    }
    const Bezier path = afterHint ? WanderingCoinPath(start, ShopButton->node) : CurveToCoinCounter(start);
    MoveAlong(*coin, path, 0.5f).Delay(delay).OnComplete([=, this] {
        if (!afterHint) Sounds().PlayIncreaseCoin(0.25f);
        DestroyAfter(*coin, 0.2f);
        // Paid on landing and before the counter is refreshed, so that the number shown follows
        // the payment.
        owedCoins_->Pay(1);
        ShopController::instance->UpdateShopWithCurrentCredit();
    });
}

Sequence LevelManager::PopulateFoundWordInPuzzle(int index) {
    PulseCollectedString();
    co_await Seconds(0.25f);
    const bool across = level.PuzzleWords[index].isHorizontal;
    for (const Ref<GridCellController>& cell : CellsOfWord(index)) {
        // The shake runs along the word: sideways for a word across, up and down for the others.
        Shake(cell->node, across ? Vec2{10, 0} : Vec2{0, 10});
        const auto flash = [cell, color = LevelColor](float value) {
            // The cell may have been cleared while the flash runs; without this test the tween
            // would show it as found again.
            if (cell->IsShown()) cell->ShowAsFound(color.WithValue(value));
        };
        TweenValue(cell->node, LevelColor.Value(), 1, across ? 0.1f : 0.15f, flash)
            .With(Ease::OutExpo)
            .PingPong(1);
    }
}

Sequence LevelManager::PopulateWordExtraWord(std::string word) {
    // Split into letters and not bytes, since Turkish letters such as Ş take two bytes in UTF-8.
    const std::vector<std::string> letters = Letters(word);
    const auto length = static_cast<int>(letters.size());
    PulseCollectedString();
    co_await Seconds(0.25f);

    CelebratePoints(length);
    const Vec2 bag = WordBagButton->node.WorldBounds().Center();
    for (int k = 0; k < length; ++k) {
        Node& letter = MakeFlyingLetter(letters[k], k, length);
        MoveToWorld(letter, bag, 0.35f).With(Ease::InQuad).OnComplete([&letter] { letter.Destroy(); });
    }
    // Outlasts the 0.35 second flight, so the bag's count changes after the letters have reached
    // it.
    co_await Seconds(0.4f);

    FlyTournamentStar(bag);
    ShowWordBagCount();
    // The level can end during the waits above, and the finish sequence handles the bag button by
    // itself.
    if (IsPlaying()) Pulse(WordBagButton->node, 1.2f, 0.35f).With(Ease::InBack);
}

void LevelManager::PopulateFoundWordExtraWord() {
    PulseCollectedString();
    Pulse(WordBagButton->node, 1.2f, 0.35f).With(Ease::InBack);
}

void LevelManager::PopulateNoWord() {
    Shake(CollectedStringPanel->node, {15, 0}).OnComplete([this] { HideCollectedString(); });
}

Sequence LevelManager::DecideCelebrate(PuzzleWord foundWord) {
    co_await Seconds(0.35f);
    // A special word is celebrated without touching the counter, as the right side is then not
    // evaluated. Otherwise the fourth ordinary word since the last celebration triggers it: a
    // count of 3 becomes 4, and is then reset to 0.
    if (IsSpecialWord(level, foundWord) || ++celebCount % 4 == 0) {
        // Both runs would animate the same panel, so the earlier one is stopped first.
        celebration_.Stop();
        celebration_ = RunInLevel(Celebrate());
        celebCount = 0;
    }
    if (IsPlaying() && Progress().highestPuzzleIndex() != 0)
        DictionaryController::instance->ShowDictionaryButton();
}

Sequence LevelManager::Celebrate() {
    static constexpr const char* praises[] = {"GÜZEL!",  "HARİKA!", "MÜKEMMEL!", "ETKİLEYİCİ!",
                                              "MÜTHİŞ!", "SÜPER!",  "MUHTEŞEM!"};
    Node& panel = *CelebrationPanel;
    CancelTweens(panel);
    panel.GetInChildren<Text>()->text = Markup(Rng().Pick(praises));
    // An interrupted celebration can leave any scale, alpha or height behind, so each is set anew.
    panel.SetScale(0.5f);
    panel.alpha = 1;
    panel.anchoredPosition = {0, 100};
    panel.SetActive(true);
    co_await ScaleTo(panel, 1, 0.3f).With(Ease::OutQuint).Delay(0.2f);
    // Not awaited, so that the fade runs together with the move below, which has the same delay
    // and length. The panel is switched off when both are over.
    FadeTo(panel, 0, 0.3f).With(Ease::InQuad).Delay(0.2f);
    co_await MoveYTo(panel, 0, 0.3f).With(Ease::InQuad).Delay(0.2f);
    panel.SetActive(false);
}

Sequence LevelManager::CheckLastWord() {
    if (FoundWordCount(level) + 1 != std::ssize(level.PuzzleWords)) co_return;
    co_await Seconds(3);
    // Searched for only after the wait, because the player may have found the word in those three
    // seconds; the search then reaches the end and nothing is shown.
    const auto last = std::ranges::find(level.PuzzleWords, false, &PuzzleWord::isFound);
    if (last == level.PuzzleWords.end() || Progress().highestPuzzleIndex() <= 1) co_return;
    co_await PopulateLastWordInPuzzle(static_cast<int>(last - level.PuzzleWords.begin()));
}

Sequence LevelManager::PopulateLastWordInPuzzle(int index) {
    co_await Seconds(0.25f);
    for (const Ref<GridCellController>& cell : CellsOfWord(index)) {
        // Only cells that are still hidden are marked, while the pulse runs over the whole word.
        // The marker's name matters: RemoveMarker looks for it when the cell is settled.
        if (!cell->IsShown()) {
            Node& marker = highlightImage->Copy(cell->node);
            marker.name = "highlight";
            marker.Get<Graphic>()->color = isDarkLevel() ? colors::white : darkCellcolor;
        }
        Pulse(cell->node, 1.2f, 0.15f);
        co_await Seconds(0.05f);
    }
}

}  // namespace dizava
