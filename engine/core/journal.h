#pragma once
/// Output journals of the data dir (analytics.jsonl, social.jsonl, ads.jsonl, device.jsonl):
/// one JSON object per line, each stamped with "t", the unscaled engine time.

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Journal {
  public:
    /// Directory the journals go to; empty: journals are not written.
    static void SetDirectory(const std::string& dir);
    static const std::string& Directory();
    /// Appends `entry` plus "t" to NAME.jsonl. Keys keep the order given.
    static void Write(const std::string& name, nlohmann::ordered_json entry);
};

}  // namespace engine
