#pragma once

#include "base/color.hpp"

/// The game's look.
namespace dizava::theme {

inline constexpr Color ink = Color::Hex(0x22304F);
inline constexpr Color cream = Color::Hex(0xFFF8EC);
inline constexpr Color red = Color::Hex(0xE54C5D);
inline constexpr Color gold = Color::Hex(0xFFC233);
inline constexpr Color green = Color::Hex(0x35B86B);
inline constexpr Color blue = Color::Hex(0x3D8BE0);
inline constexpr Color purple = Color::Hex(0x6B4FB5);

/// On cream: tracks and wells, second-rank text, and the row of the player.
inline constexpr Color sand = Color::Hex(0xEADFCB);
inline constexpr Color muted = Color::Hex(0x7D725F);
inline constexpr Color paleGold = Color::Hex(0xFFE08A);
/// A button that is not the main choice.
inline constexpr Color slate = Color::Hex(0x7C869E);

/// Over scenery: the dimming of backdrops, glass buttons and their rim, and the shadow of white text.
inline constexpr Color night = Color::Hex(0x151233);
/// Laid thinly over scenery, it calms a bright picture and keeps a dimmed one from going grey.
inline constexpr Color dusk = Color::Hex(0x33288A);
inline constexpr Color glass = night.WithAlpha(0.56f);
inline constexpr Color glassRim = colors::white.WithAlpha(0.55f);
inline constexpr Color textShadow = night.WithAlpha(0.4f);

inline constexpr float titleSize = 60;
inline constexpr float headingSize = 50;
inline constexpr float bodySize = 42;
inline constexpr float smallSize = 34;
inline constexpr float smallestSize = 30;

inline constexpr float cardRadius = 56;
inline constexpr float rowRadius = 32;
inline constexpr float iconButtonSize = 116;
/// From the top of the screen to the middle of the bar's buttons, and to its lower edge.
inline constexpr float barMiddle = 100;
inline constexpr float barHeight = 190;

}  // namespace dizava::theme
