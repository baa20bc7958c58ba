#pragma once
/// Connects the script runner's hooks to input, interface and drawing.

namespace engine {
class Display;
}

/// Headless screenshots draw into an offscreen display made on first use.
void InstallAutomationHooks(bool headless);
/// Drops the hooks and the offscreen display (at the end of a run).
void ReleaseAutomationHooks();
