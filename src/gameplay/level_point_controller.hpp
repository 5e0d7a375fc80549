#pragma once

#include "progress/singletons.hpp"

namespace dizava {

class Text;

/// The little plane that counts a word's points onto the level's, in place of the level's name.
class LevelPointController final : public SingletonBehaviour<LevelPointController> {
public:
    Wired<Ref<Node>> PointPanel{"PointPanel"};
    Wired<Ref<Node>> Plane{"Plane"};
    Wired<Ref<Text>> PointText{"PointText"};
    Wired<std::vector<Ref<Node>>> Clouds{"Clouds"};

    /// The level's points already include them.
    void AnimatePoint(int PointToAdd);

    void Start() override;

private:
    void SetCloudsPositions();
    void InitPointElements(int pointToAdd);
    static void MoveCloud(Node& cloud);
    Sequence Count(int from, int to);

    std::vector<Vec2> CloudsPositions;
};

}  // namespace dizava
