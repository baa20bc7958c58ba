#include "services/remote_source.h"

#include "engine/core/bounded_file.h"
#include "engine/core/content_path.h"

namespace services {

RemoteSource RemoteSource::FromOption(const std::string& option) {
    if (option.empty()) return {Kind::Bundled, kBundledRemoteAnswer, ""};
    if (option == "off") return {Kind::Off, "", ""};
    if (option.rfind("http://", 0) == 0 || option.rfind("https://", 0) == 0)
        return {Kind::Url, option, ""};
    return {Kind::File, option, ""};
}

RemoteSource RemoteSource::Unanswered(const RemoteSource& asked, std::string why) {
    return {Kind::Off, asked.Describe(), std::move(why)};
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
            return location.empty() ? "off" : location;
    }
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
        // A path from the command line, not from data: any readable file may be named, and it
        // is held to what a server may send (a device that never ends, a pipe, a huge file).
        engine::BoundedRead read = engine::ReadBoundedFile(source.location, kRemoteAnswerMaxBytes);
        if (!read.ok()) return {false, "", "the file " + read.error};
        return {true, std::move(read.text), ""};
    }
    return {false, "", "not a local source"};
}

}  // namespace services
