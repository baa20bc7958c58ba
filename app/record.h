#pragma once
/// Recording a session and setting up its replay (docs/automation.md, "Recording a session").
///
/// RunGame calls these in this order: ApplyRecordedStart (a script that is a recording takes
/// its options from its start step), PrepareRecording (before the store opens),
/// RestoreRecordedState and BeginRecording (store open, before the first scene), then the loop
/// (window events through RecordWindowEvent), EndRecording.

#include <string>
#include <vector>

#include "app/run_options.h"
#include "engine/automation/script_runner.h"

union SDL_Event;

namespace engine {
class PrefsStore;
}

/// A script whose first step is `start` is a recording: its options replace those of the
/// command line and its remote answer is put in the data dir for the run to serve. "" or a
/// one-line error naming the faulty entry.
std::string ApplyRecordedStart(const std::vector<engine::ScriptStep>& steps, RunOptions& options);
/// True once ApplyRecordedStart has found a start step.
bool ReplayingRecording();

/// Decides whether this run records (--record FILE, or every window run into
/// DATA_DIR/last_session.json) and pins down what would otherwise come from the real world:
/// the seed, the clock and the remote answer.
void PrepareRecording(RunOptions& options);
bool Recording();

/// With the store open: a replay makes it hold exactly the recorded keys, and puts back the
/// recorded device id. "" or what could not be written.
std::string RestoreRecordedState(engine::PrefsStore& store, const std::string& dataDir);

/// With the store open and before the first scene: writes the start step and begins taking
/// frames. "" or why the recording cannot be written (the game then runs unrecorded).
std::string BeginRecording(const RunOptions& options, const std::string& scene,
                           engine::PrefsStore& store);

/// The window's events: F9 saves a report, pauses are noted, and the last frame is kept when
/// the window is closed.
void RecordWindowEvent(const SDL_Event& event);

/// After the last frame, before quitting: the last frame as DATA_DIR/last_frame.png (a
/// recording or a replay).
void KeepLastFrame();
/// Closes the recording.
void EndRecording();

/// The `report` step's and the developer panel's work: DATA_DIR/reports/NAME with the
/// recording so far, the log and a screenshot; a toast tells where. "" picks a name from the
/// clock. "" or the error.
std::string SaveReport(const std::string& name);

/// `hunch replay-check FILE DIR [--out OUT]`: replays FILE headless in a fresh data dir and
/// compares it with the recorded run's data dir DIR. 0 the same, 1 a difference (printed),
/// 2 a usage error or a recording that cannot be run.
int RunReplayCheck(int argc, char** argv);
