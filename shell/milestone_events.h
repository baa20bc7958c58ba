#pragma once
/// A milestone of play reported once per install: the fixed-name analytics event and the
/// social app event of the same name.

#include <string>

#include "shell/progress.h"

/// The first time `mark` is reached: sets the mark and queues `eventName` for both channels in
/// one write (Progress::TakeMilestone), then hands it to each channel that is ready. A channel
/// that is not ready yet gets it once it is, in this run or a later one; each channel gets each
/// milestone once. Asked again once the mark is set, nothing more is sent.
void SendMilestoneOnce(Progress::Once mark, const std::string& eventName);

/// Hands the queued milestone events to every channel that is ready, and waits (frame by frame,
/// on the game shell) for the others. Called at start for what an earlier run left queued.
void DeliverMilestones();
