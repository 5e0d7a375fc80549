#pragma once

#include <span>

#include "engine/node.hpp"

namespace dizava {

class Box;
class Button;
class RadialLayout;
class Text;
struct Puzzle;

struct SectionProgress {
    bool locked = true;
    /// It holds the next level to play, and so shows its percentage.
    bool isTextShown = false;
    /// The share of its levels that are completed.
    float share = 0;
};
SectionProgress ProgressInSection(std::span<const Puzzle> levels, std::string_view sectionKey, int completed);

/// A section in the city list. Its node has the children "lockImage" and "bgImage".
class MainMenuButton final : public Component {
public:
    Wired<Ref<Button>> buttonComponent{"buttonComponent"};
    std::string puzzleLevelName;
    /// Its parent is shown and hidden with it.
    Wired<Ref<Text>> percentageText{"percentageText"};

    void HandleClick();

    void OnEnable() override;
    void OnDisable() override { StopAllSequences(); }

private:
    void setPercentage();
    Sequence Unlock();
    void ShowOpen();

    SectionProgress progress_;
};

/// A level in a section's list.
class PuzzleButton final : public Component {
public:
    Wired<Ref<Button>> buttonComponent{"buttonComponent"};
    /// Its child "Lock" is the padlock.
    Wired<Ref<Box>> lockImage{"lockImage"};
    Wired<Ref<RadialLayout>> radialLayout{"radialLayout"};
    Color lastPuzzleBg;
    Prefab<Text> letterTemplate;

    void ClearRadialLayout();
    void setUp(const Puzzle& p, float delay);
    void OpenPuzzle();

private:
    void ShowLetters(const Puzzle& p);
    void ShowLock(const Puzzle& p);

    int Index = 0;
};

}  // namespace dizava
