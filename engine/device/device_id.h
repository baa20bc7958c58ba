#pragma once
/// The device id file: DIR/device_id holds 32 lowercase hex digits made on the first run.
/// SystemInfo::deviceUniqueIdentifier() is the public face of this.

#include <string>
#include <string_view>

namespace engine {

inline constexpr const char* kDeviceIdFile = "device_id";

/// 32 characters of [0-9a-f].
bool IsValidDeviceId(std::string_view id);
/// A fresh id from engine::Random, so that `--seed` makes headless runs repeatable.
std::string MakeDeviceId();
/// The id kept in `dir`, or a new one written there when the file is missing, unreadable or
/// invalid (logged). An empty `dir` keeps nothing: every call makes a new id.
std::string LoadOrCreateDeviceId(const std::string& dir);
/// Drops the id remembered for this run (the data dir changed).
void ForgetDeviceId();

}  // namespace engine
