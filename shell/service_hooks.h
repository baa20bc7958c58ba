#pragma once
/// The services know nothing of the game; what they must read from it or tell it, the shell
/// hands down as callbacks when it wakes.

/// The ad manager's reward counting: the session number, the daily-login day and the stored
/// record's reward count.
void HandGameToServices();
