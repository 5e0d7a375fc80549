#pragma once

struct ImFont;

namespace dizava::tools {

class LevelCreatorUI;
class PositionTester;

/// The shown record with its buttons, filling the current Dear ImGui window.
void DrawAuthoringPanel(LevelCreatorUI& screen, ImFont* largeFont);

/// The overlay's labels, buttons and two elements, at fixed places of the screen.
void DrawPositionOverlay(PositionTester& tester, ImFont* largeFont);

}  // namespace dizava::tools
