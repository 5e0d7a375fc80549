#pragma once

#include "engine/image.hpp"

/// Components that give their node's picture or box the running season's look whenever it appears.
namespace dizava {

class ImageColorSetter final : public Component {
public:
    std::vector<Color> colors;

    void OnEnable() override;
};

class SeasonBGSetter final : public Component {
public:
    std::vector<Sprite> sprites;

    void OnEnable() override;
};

/// From light at the top to dark at the bottom.
class GradientSetter final : public Component {
public:
    Color defaultLightColor, defautlDarkColor;
    std::vector<Color> lightColors, darkColors;
    /// Without it the default colours serve every season.
    bool multiple = true;

    void OnEnable() override;
};

}  // namespace dizava
