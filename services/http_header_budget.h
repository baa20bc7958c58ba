#pragma once
/// Keeps the head of an HTTP answer (status line and header lines, of every redirect followed)
/// within a size and a line count, as the body is kept within its size: a server that sends
/// one endless line or header after header is cut off, not stored.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

class HttpHeaderBudget {
  public:
    HttpHeaderBudget(size_t maxBytes, size_t maxLines);

    /// One line as received, its line end included. False once either cap is passed; the
    /// lines are not kept.
    bool Take(std::string_view line);
    /// Why Take refused, for the log; empty while it has not.
    const std::string& error() const { return error_; }
    /// The largest Content-Length declared by the answer being read (a status line starts a
    /// new answer); a value too long to be a number counts as the largest there is.
    std::optional<uint64_t> contentLength() const { return contentLength_; }
    /// True until the blank line that ends an answer's head (again from each status line).
    bool inHead() const { return inHead_; }
    /// The error for a line longer than the client keeps whole before it reaches Take.
    std::string LineTooLongError() const;

  private:
    size_t maxBytes_;
    size_t maxLines_;
    size_t bytes_ = 0;
    size_t lines_ = 0;
    bool inHead_ = true;
    std::optional<uint64_t> contentLength_;
    std::string error_;
};

/// The error of an answer body past `maxBytes`.
std::string HttpBodyTooLargeError(size_t maxBytes);

}  // namespace services
