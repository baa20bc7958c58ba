#pragma once
/// Connects the script runner's hooks to input, interface and drawing.

namespace engine {
class Display;
}

/// `screenshotDisplay` returns the display a screenshot step saves (the window, or an
/// offscreen one made on first use when headless).
void InstallAutomationHooks(bool headless);
