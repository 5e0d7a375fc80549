#pragma once

#include "base/date_time.hpp"
#include "engine/tween.hpp"
#include "gameplay/screens.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class Button;
class Text;

inline constexpr int stampsPerPage = 5;

/// Each city's border post has its own way of writing a date.
std::string FormatStampDate(std::string_view city, DateTime date);

/// The passport with a stamp for each finished city, and the panel that ends the game.
class PassportController final : public SingletonBehaviour<PassportController> {
public:
    /// The book; its parent is the passport screen.
    Wired<Ref<Node>> passport{"passport"};
    /// The cover, then the pages. A stamp is a child of its page, named as its city's key; the child
    /// "<key> slot" marks its place until then.
    Wired<std::vector<Ref<Node>>> pages{"pages"};
    Wired<Ref<Node>> LeftPage1{"LeftPage1"};
    Wired<Ref<Node>> LeftPage2{"LeftPage2"};
    Wired<Ref<Node>> LeftPageCover{"LeftPageCover"};
    Wired<Ref<Button>> NextButton{"NextButton"};
    Wired<Ref<Button>> PreButton{"PreButton"};
    Wired<Ref<Button>> closebutton{"closebutton"};

    Wired<Ref<Node>> gameoverpanel{"gameoverpanel"};
    Wired<Ref<Node>> okbutton{"okbutton"};
    Wired<Ref<Text>> finishDateText{"finishDateText"};

    void OpenPassPortPanel();
    void ClosePassPortPanel();
    void TurnPageNext();
    void TurnPagePre();
    /// Brings the book in, stamps the city and takes the book away.
    Sequence AnimateFast(std::string city);

    void OpenGameOverPanel();
    void CloseGameoverPanel();

private:
    void SetCities();
    void setCitiesStamps();
    Node* getCityStamp(const std::string& city) const;
    static std::string GetFormattedDate(const std::string& city);
    static void setCityAsStamped(const std::string& city);
    Sequence Stamp(std::string city);

    void ShowClosedBook(bool withButtons);
    void SlideIn();
    Tween SlideOut();
    Node& LeftFace(int page) const;
    Sequence TurnPage(int page, bool forward);

    /// The page that the next forward turn moves; those before it lie on the left.
    int turningleftpageindex = 0;
    std::vector<std::string> cities;
    int openedcityindex = -1;
    SavedScreen PreScreen;
};

}  // namespace dizava
