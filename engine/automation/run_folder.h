#pragma once
/// Where a script's or a recording's outputs may go. Recordings come from players (a report,
/// last_session.json), so what one names is not trusted: every file a `dump`, `screenshot` or
/// `report` step writes stays inside the run's own folder, the data dir.

#include <string>

namespace engine {

/// "" when NAME can name a file inside a folder: relative, no part "..", no NUL; else why not,
/// as a phrase that names it ("'../x.json' goes up out of the data dir").
std::string CheckRunFolderName(const std::string& name);

/// "" when NAME is one folder name (a report's): a run-folder name without '/' or '\\'.
std::string CheckReportName(const std::string& name);

/// DIR/NAME for writing, once NAME is checked and no part of it under DIR is a link (which
/// could lead anywhere); the folders on the way are made. "" and `*error` when refused.
std::string RunFolderPath(const std::string& dir, const std::string& name, std::string* error);

}  // namespace engine
