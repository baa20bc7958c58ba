#pragma once
/// A milestone of play reported once per install: the fixed-name analytics event and then the
/// social app event of the same name.

#include <string>

#include "shell/progress.h"

/// Sends `eventName` on both channels while `mark` is not done. The mark is set only once the
/// social event has gone out, which waits for the social service to be ready; a run that ends
/// before that leaves the mark unset, so a later run sends the milestone again. Asked again
/// while its event waits, nothing more is sent.
void SendMilestoneOnce(Progress::Once mark, const std::string& eventName);
