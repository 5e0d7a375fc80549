/*
 * Decides which cities carry a stamp, writes their dates and plays the fall of a new one. Finished
 * cities follow from the highest level reached, while the date of each stamp is kept as ready text
 * in the preferences. SetCities must run before setCitiesStamps, which reads the list and
 * openedcityindex from it.
 */
#include "engine/text.hpp"
#include "gameplay/shortcuts.hpp"
#include "meta/passport_controller.hpp"
#include "platform/clock.hpp"
#include "platform/preferences.hpp"

namespace dizava {
namespace {

std::string StampKey(const std::string& city) {
    return "Stamped-" + city;
}

void ShowStamp(Node& stamp) {
    stamp.SetScale(1);
    stamp.Parent()->Require(stamp.name + " slot").SetActive(false);
}

}  // namespace

// For 5 March 2024, PARIS gives "05-03-2024", ARGA "Mar 2024" and a city without a rule
// "5-Mar-2024". The result is stored as it is, so a changed format affects new stamps and not
// those already stored.
std::string FormatStampDate(std::string_view city, DateTime date) {
    static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1, the array from 0.
    const char* month = months[date.Month() - 1];
    if (city == "ISTANBUL" || city == "PARIS")
        return fmt::format("{:02}-{:02}-{}", date.Day(), date.Month(), date.Year());
    if (city == "MOSCOW" || city == "SAN FRANCISCO" || city == "NEW YORK")
        return fmt::format("{} {}         {}", date.Day(), month, date.Year());
    if (city == "ARGA") return fmt::format("{} {}", month, date.Year());
    return fmt::format("{}-{}-{}", date.Day(), month, date.Year());
}

std::string PassportController::GetFormattedDate(const std::string& city) {
    return FormatStampDate(city, Service<Clock>().LocalNow());
}

void PassportController::setCityAsStamped(const std::string& city) {
    Prefs().SetString(StampKey(city), GetFormattedDate(city));
}

void PassportController::SetCities() {
    cities.clear();
    // One level is read from each block of levelsPerCity. The order of first appearance matters:
    // AnimateFast derives a city's page from its index.
    for (int index = 0; index < Progress().LevelCount(); index += levelsPerCity) {
        const std::string& city = Progress().puzzleList[index].puzzleUpperLevel;
        if (std::ranges::count(cities, city) == 0) cities.push_back(city);
    }
    // A highest index of 2 * levelsPerCity + 3 gives 1, so cities 0 and 1 are finished. Within the
    // first city it gives -1, and no stamp is shown.
    openedcityindex = Progress().highestPuzzleIndex() / levelsPerCity - 1;
}

// The first page with a node of that name wins. Null means that no page has one; both callers log
// it and carry on.
Node* PassportController::getCityStamp(const std::string& city) const {
    for (const Ref<Node>& page : pages) {
        if (Node* stamp = page->Find(city)) return stamp;
    }
    return nullptr;
}

void PassportController::setCitiesStamps() {
    for (int index = 0; index <= openedcityindex && index < std::ssize(cities); ++index) {
        Node* stamp = getCityStamp(cities[index]);
        if (!stamp) {
            LogWarning("city not found {}", cities[index]);
            continue;
        }
        stamp->GetInChildren<Text>()->SetPlain(Prefs().GetString(StampKey(cities[index])));
        ShowStamp(*stamp);
    }
}

Sequence PassportController::Stamp(std::string city) {
    const Ref<Node> stamp = getCityStamp(city);
    if (!stamp) {
        LogWarning("getcitystapm is null in stamp page");
        co_return;
    }
    stamp->GetInChildren<Text>()->text = Markup(GetFormattedDate(city));
    // Stored before the animation, so the date is kept even if the scene ends during the fall.
    setCityAsStamped(city);
    co_await Seconds(0.05f);

    stamp->BringToFront();
    // A copy does the falling, from ten times the size. The real stamp is shown, and its slot
    // hidden, when the copy has landed and is destroyed.
    Node& falling = stamp->Copy(*stamp->Parent());
    falling.SetScale(10);
    Sounds().PlaySoundFx("stamp", 0.2f);
    ScaleTo(falling, 1, 0.25f).With(Ease::InExpo).OnComplete([stamp, &falling] {
        falling.Destroy();
        ShowStamp(*stamp);
        RotateBy(*stamp, {.z = -10}, 0.05f).Delay(0.05f).With(Ease::OutCubic).PingPong(1);
    });
    // The fall takes 0.25 seconds; the rest leaves time for the small tilt before AnimateFast
    // slides the book away.
    co_await Seconds(1);
}

}  // namespace dizava
