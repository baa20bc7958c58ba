#pragma once
/// `hunch prefs ...`: reads and writes the preference store from the command line.
///
///   prefs dump                      every key as one JSON object on one line, keys sorted,
///                                   integers as numbers, strings as strings
///   prefs set K=V [K=V ...]         store integer V (optional minus sign and decimal digits,
///                                   32-bit) under K
///   prefs set-string K=V [K=V ...]  store string V (everything after the first '=') under K
///
/// Every argument is checked before the store is opened, so a usage error leaves the store
/// untouched (not even created).

#include <ostream>
#include <string>
#include <vector>

namespace engine {

/// `args` are the words after `prefs` (e.g. {"set", "Coins=5"}). Writes results to `out` and
/// one line per problem to `err`. Returns the process exit status: 0 done, 1 the store could
/// not be opened or written, 2 usage error (nothing written).
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir,
                    std::ostream& out, std::ostream& err);

}  // namespace engine
