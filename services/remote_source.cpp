/*
 * Turns the option's text into a kind of source and reads the two kinds that are local. Failures
 * come back as text in the result, with `ok` false.
 */
#include "services/remote_source.h"

#include <fstream>
#include <sstream>

#include "engine/core/content_path.h"

namespace services {

RemoteSource RemoteSource::FromOption(const std::string& option) {
    if (option.empty()) return {Kind::Bundled, kBundledRemoteAnswer};
    if (option == "off") return {Kind::Off, ""};
    // Searching backwards from position 0 can match only at the very start. The comparison is
    // case-sensitive, so an upper-case scheme is taken as a file path.
    if (option.rfind("http://", 0) == 0 || option.rfind("https://", 0) == 0)
        return {Kind::Url, option};
    return {Kind::File, option};
}

std::string RemoteSource::Describe() const {
    switch (kind) {
        case Kind::Bundled:
            return "the bundled default";
        case Kind::File:
            return "file '" + location + "'";
        case Kind::Url:
            return "'" + location + "'";
        case Kind::Off:
            return "off";
    }
    // Reached only when `kind` holds a value outside the enum, since each named kind returns
    // above.
    return "?";
}

SourceText ReadLocalSource(const RemoteSource& source) {
    if (source.kind == RemoteSource::Kind::Bundled) {
        std::string error;
        auto text = engine::ContentPath::ReadText(source.location, &error);
        if (!text) return {false, "", error};
        return {true, *text, ""};
    }
    if (source.kind == RemoteSource::Kind::File) {
        // A path from the command line, not from data: any readable file may be named.
        std::ifstream in(source.location, std::ios::binary);
        if (!in) return {false, "", "cannot read " + source.Describe()};
        std::ostringstream text;
        text << in.rdbuf();
        return {true, text.str(), ""};
    }
    return {false, "", "not a local source"};
}

}  // namespace services
