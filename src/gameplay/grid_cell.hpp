#pragma once

#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/pool.hpp"
#include "engine/text.hpp"
#include "gameplay/records/puzzle.hpp"
#include "progress/singletons.hpp"

namespace dizava {

class GridCellController final : public PointerHandler {
public:
    Wired<Ref<Box>> image{"image"};
    /// Holds the letter from the start, and is enabled once the letter is shown.
    Wired<Ref<Text>> text{"text"};
    /// The words that start here.
    std::string VerticalWord, HorizontalWord;
    bool isFirstLetterOfWord = false;
    /// Of two crossing words, the later one.
    int wordIndex = -1, charIndex = -1;

    bool IsShown() const { return text->IsEnabled(); }
    void ShowLetter(Color color);
    void ShowAsFound(Color levelColor);
    /// Removes the child "coin" or "highlight", when there is one.
    void RemoveMarker(std::string_view name);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
};

/// Opens the meaning of a found word that is swiped along from its first cell.
class GridCellClickController final : public SingletonBehaviour<GridCellClickController> {
public:
    Ref<GridCellController> gcc;
    Vec2 touchPositonStart, touchPositonEnd;

    void HandleSwipe();

private:
    void CalculateResistance();
    static const PuzzleWord* getPuzzleWord(const std::string& word, bool isHorizontal);

    float Resistance = 0, Resistance1 = 0;
};

class BoardObjectPool;

struct PooledObject final : Component {
    Ref<BoardObjectPool> pool;
};

class BoardObjectPool final : public Component {
public:
    Prefab<GridCellController> cellTemplate;
    Color defautlColor;
    int amountOfPoolFirst = 100;

    void Start() override;
    GridCellController& GetObject(Node& parent) { return inactiveInstances.Take(parent); }
    void ReturnObject(Node& toReturn);

private:
    Pool<GridCellController> inactiveInstances;
};

}  // namespace dizava
