/*
 * Charges the lines of an HTTP answer's head against a byte cap and a line cap, picking out the
 * declared body length on the way. The totals and the error last for the object's whole life, so
 * redirects share one allowance, while the head flag and the length start afresh at each status
 * line. Lines must therefore arrive in the order received.
 */
#include "services/http_header_budget.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace services {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

/// The digits of a Content-Length value (past 18 digits the largest number); none without
/// digits, which the client refuses on its own.
std::optional<uint64_t> DeclaredLength(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    uint64_t n = 0;
    size_t digits = 0;
    for (char c : value) {
        if (c < '0' || c > '9') break;
        // Eighteen digits fit in 64 bits, so the sum cannot overflow. Leading zeros count too:
        // nineteen zeros give the maximum, not 0.
        if (++digits > 18) return std::numeric_limits<uint64_t>::max();
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (digits == 0) return std::nullopt;
    return n;
}

}  // namespace

HttpHeaderBudget::HttpHeaderBudget(size_t maxBytes, size_t maxLines)
    : maxBytes_(maxBytes), maxLines_(maxLines) {}

bool HttpHeaderBudget::Take(std::string_view line) {
    // A refusal is final: later lines are not counted and the first error stays.
    if (!error_.empty()) return false;
    bytes_ += line.size();
    ++lines_;
    if (bytes_ > maxBytes_) {
        error_ = "the answer's headers are larger than " + std::to_string(maxBytes_) + " bytes";
        return false;
    }
    if (lines_ > maxLines_) {
        error_ = "the answer has more than " + std::to_string(maxLines_) + " header lines";
        return false;
    }
    if (line == "\r\n" || line == "\n") {
        inHead_ = false;
    } else if (StartsWithNoCase(line, "http/")) {
        inHead_ = true;
        contentLength_.reset();  // a redirect or an interim answer: its length is not ours
    } else if (StartsWithNoCase(line, "content-length:")) {
        // 15 is the length of "content-length:". Repeated headers keep the largest: 500 then 10
        // leaves 500.
        if (const auto declared = DeclaredLength(line.substr(15)))
            contentLength_ = std::max(contentLength_.value_or(0), *declared);
    }
    return true;
}

std::string HttpHeaderBudget::LineTooLongError() const {
    return "the answer's headers are larger than " + std::to_string(maxBytes_) +
           " bytes (one line is past what the client holds)";
}

std::string HttpBodyTooLargeError(size_t maxBytes) {
    return "the answer's body is larger than " + std::to_string(maxBytes) + " bytes";
}

}  // namespace services
