#pragma once
/// Content lives under one folder (content/). Resource paths from data are relative to it and
/// may use only [A-Za-z0-9_/.-], no "..", no leading "/": data can never reach outside it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ContentPath {
  public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    /// Full path of a content file, or an error message when the path is not allowed.
    static std::optional<std::string> Resolve(std::string_view relative,
                                              std::string* error = nullptr);
    static bool IsSafe(std::string_view relative);
    /// Whole file as text; nullopt (with the reason) when missing or not allowed.
    static std::optional<std::string> ReadText(std::string_view relative,
                                               std::string* error = nullptr);
};

}  // namespace engine
