/*
 * Shared helpers for the prefs tests. TempDir gives a test a folder of its own, IntEntry and
 * TextEntry build the values that stores are filled with and compared to, and ReadBytes and
 * WriteBytes handle files as raw bytes.
 */
#pragma once
// A fresh folder per test, removed afterwards, whole-file helpers, and readable entries in
// failure messages.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "engine/prefs/prefs_store.h"

namespace engine {

// GoogleTest finds this through the namespace of its argument, so it must stay in engine beside
// PrefsStore. Text is printed quoted, which tells "5" from 5.
inline void PrintTo(const PrefsStore::Entry& e, std::ostream* os) {
    *os << ::testing::PrintToString(e.key) << " = ";
    if (e.isInt) {
        *os << e.intValue;
    } else {
        *os << ::testing::PrintToString(e.stringValue);
    }
}

// The unused text field is always empty, so entries built here compare equal to those read from a
// store.
inline PrefsStore::Entry IntEntry(std::string key, int value) {
    return {std::move(key), true, value, ""};
}

inline PrefsStore::Entry TextEntry(std::string key, std::string value) {
    return {std::move(key), false, 0, std::move(value)};
}

namespace test {

class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so path_ can be set only afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed: " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder when destroyed, while the other still used it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test
}  // namespace engine
