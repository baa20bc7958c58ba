/*
 * Turns argv into a ParsedCommand or a one-line error. The words after "prefs" are split off
 * first; CLI11 then fills the plain options directly and leaves those with a fixed format in local
 * strings, which are checked one by one. The first error ends the parsing, and by then some
 * options may already be written to out, so a caller must not use out after an error.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <regex>

#include "engine/device/date_time.h"

namespace {

// The two to five digits of the pattern keep stoi from overflowing; the range is a second test, so
// 10x20 matches the pattern but is refused as too small. By then w and h are already overwritten.
std::string CheckScreen(const std::string& text, int& w, int& h) {
    std::smatch m;
    static const std::regex pattern(R"(^(\d{2,5})x(\d{2,5})$)");
    if (!std::regex_match(text, m, pattern))
        return "--screen: expected WxH, e.g. 1080x1920, got '" + text + "'";
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return "--screen: size out of range: '" + text + "'";
    return "";
}

std::string CheckNow(const std::string& text) {
    if (!engine::DateTime::Parse(text))
        return "--now: expected a real date and time YYYY-MM-DDTHH:MM:SS, got '" + text + "'";
    return "";
}

}  // namespace

// A variable that is set but empty counts as not set. With neither variable the folder is relative
// to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/hunch";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/hunch";
    return "hunch-data";
}

std::string ParseCommandLine(int argc, char** argv, ParsedCommand& out) {
    // Everything after the word "prefs" belongs to the sub-command.
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Options before the word still count: "--data-dir D prefs dump" leaves "--data-dir D" in
        // args and "dump" in prefsArgs.
        if (a == "prefs") {
            for (int j = i + 1; j < argc; ++j) out.prefsArgs.push_back(argv[j]);
            if (out.prefsArgs.empty()) return "prefs: expected dump, set K=V or set-string K=V";
            break;
        }
        args.push_back(a);
    }

    RunOptions& o = out.options;
    // The words with a default pass the same checks below when their option is not given; an empty
    // screen, now or seed means not given and skips its check.
    std::string screen, ads = "ready", network = "on", services = "ok", now, seed;
    CLI::App app{"Hunch, a puzzle game", "hunch"};
    app.add_flag("--headless", o.headless, "no window and no audio device; deterministic clock");
    app.add_option("--script", o.scriptPath, "run the steps of FILE, then quit");
    app.add_option("--data-dir", o.dataDir, "home of the preference store and output files");
    app.add_option("--now", now, "the device's local date and time at start (YYYY-MM-DDTHH:MM:SS)");
    app.add_option("--seed", seed, "seed of the uniform random source");
    app.add_option("--screen", screen, "screen size in pixels, WxH");
    app.add_option("--ads", ads, "ad network stand-in: ready, unavailable, show-fail, close-early");
    app.add_option("--network", network, "whether the device reports a network: on, off");
    app.add_option("--remote", o.remote, "remote configuration: FILE, URL or off");
    app.add_option("--services", services, "services dependency check outcome: ok, fail");
    // CLI11 refuses a repeated single-value option by default; here the last --lang wins.
    app.add_option("--lang", o.lang, "language of the texts for this run: en, zh")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--set", o.sets, "Type.field=VALUE given to every such component at creation");
    app.add_option("--memory-log", o.memoryLog,
                   "write memory figures at every scene change to FILE");
    app.add_option("--scene", out.scene, "open this scene instead of the boot scene (development)");
    app.add_option("--record", o.recordPath, "record the session as a replayable script in FILE");
    app.add_flag("--quit-after-first-frame", o.quitAfterFirstFrame,
                 "print when the window first showed a frame (monotonic clock), then quit");
    app.add_option("--frame-log", o.frameLog,
                   "headless: draw every frame and write its times to FILE, one JSON line each");
    // The CLI11 parse that takes a vector expects the arguments last first.
    std::reverse(args.begin(), args.end());
    // CallForHelp derives from ParseError, so its handler must come first, or a request for help
    // would be returned as an error.
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        out.help = true;
        out.helpText = app.help();
        return "";
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    if (!screen.empty()) {
        if (auto e = CheckScreen(screen, o.screenWidth, o.screenHeight); !e.empty()) return e;
    }
    if (!now.empty()) {
        if (auto e = CheckNow(now); !e.empty()) return e;
        o.now = now;
    }
    if (!seed.empty()) {
        // Testing the digits shuts out signs and spaces, which stoull would accept. Nineteen
        // digits are at most 9999999999999999999, below the 64-bit limit of 18446744073709551615,
        // so stoull cannot throw.
        if (seed.find_first_not_of("0123456789") != std::string::npos || seed.size() > 19)
            return "--seed: expected a non-negative whole number, got '" + seed + "'";
        o.seed = std::stoull(seed);
    }
    if (ads != "ready" && ads != "unavailable" && ads != "show-fail" && ads != "close-early")
        return "--ads: expected ready, unavailable, show-fail or close-early, got '" + ads + "'";
    o.ads = ads;
    if (network != "on" && network != "off")
        return "--network: expected on or off, got '" + network + "'";
    o.network = network == "on";
    if (services != "ok" && services != "fail")
        return "--services: expected ok or fail, got '" + services + "'";
    o.servicesOk = services == "ok";
    if (!o.lang.empty() && o.lang != "en" && o.lang != "zh")
        return "--lang: expected en or zh, got '" + o.lang + "'";
    // Tested after the whole line is parsed, so the order of the two options does not matter.
    if (!o.frameLog.empty() && !o.headless) return "--frame-log: needs --headless";
    if (o.quitAfterFirstFrame && o.headless)
        return "--quit-after-first-frame: a headless run shows no frame";
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return "";
}
