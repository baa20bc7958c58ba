#pragma once
/// --set Type.field=VALUE: checked against the type registry up front, then given to every
/// such component as it is created (after its content values, before it wakes).

#include <string>
#include <vector>

/// "" or a one-line error naming the culprit.
std::string InstallOverrides(const std::vector<std::string>& sets);
