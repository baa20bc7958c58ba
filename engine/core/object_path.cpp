/*
 * Turns object addresses into objects and back. Reading splits the text at '/', parses each part
 * with ParseStep and looks it up with FindAmong, one level at a time; writing yields single steps
 * from StepOf, which GameObject joins into a path. Both directions count same-named siblings in
 * list order and skip those being destroyed; if the two counts differed, a written address would
 * find another object.
 */
#include "engine/core/object_path.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

/// Calls `visit` with each '/'-separated part of `path` until it returns false; false then.
template <class Visit>
bool EachPart(std::string_view path, Visit&& visit) {
    // Without this, "" would be visited as one empty part. Other empty parts are visited: "A/"
    // gives "A" and then "".
    if (path.empty()) return true;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!visit(part)) return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

const std::vector<std::unique_ptr<GameObject>>* SiblingsOf(const GameObject& object) {
    if (object.parent()) return &object.parent()->children();
    if (Scene* s = object.scene()) return &s->roots();
    return nullptr;  // a root still being built has no siblings yet
}

}  // namespace

std::optional<PathStep> ObjectPath::ParseStep(std::string_view step, std::string* error) {
    auto fail = [&](std::string reason) -> std::optional<PathStep> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    size_t open = step.find('[');
    size_t close = step.find(']');
    if (open == std::string_view::npos) {
        if (close != std::string_view::npos)
            return fail("']' without '[' in '" + std::string(step) + "'");
        if (step.empty()) return fail("empty name");
        return PathStep{step, 0, false};
    }
    if (open == 0) return fail("no name before '[' in '" + std::string(step) + "'");
    if (step.back() != ']')
        return fail("'[' not closed by a final ']' in '" + std::string(step) + "'");
    // For "Point[2]", open is 5 and the size 8, so one character from 6 on is taken: "2". For
    // "A[1][2]" this is "1][2", which the next test refuses.
    std::string_view digits = step.substr(open + 1, step.size() - open - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return fail("position in '" + std::string(step) + "' is not a whole number >= 0");
    std::uint64_t index = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // Digits alone can still exceed 64 bits, which from_chars reports in ec.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return fail("position in '" + std::string(step) + "' is too large");
    // The name is a view into step, so that text must outlive the result.
    return PathStep{step.substr(0, open), index, true};
}

bool ObjectPath::IsWellFormed(std::string_view path, std::string* error) {
    std::string reason;
    bool ok =
        EachPart(path, [&](std::string_view part) { return ParseStep(part, &reason).has_value(); });
    if (!ok && error) *error = "bad object path '" + std::string(path) + "': " + reason;
    return ok;
}

std::string ObjectPath::CheckName(std::string_view name) {
    if (name.find_first_of("/[]") != std::string_view::npos)
        return "object name '" + std::string(name) + "' may not hold '/', '[' or ']'";
    return "";
}

std::string ObjectPath::Step(std::string_view name, std::uint64_t index) {
    std::string out(name);
    if (index > 0) out += "[" + std::to_string(index) + "]";
    return out;
}

std::string ObjectPath::StepOf(const GameObject& object) {
    std::uint64_t index = 0;
    if (const auto* siblings = SiblingsOf(object))
        for (const auto& s : *siblings) {
            if (s.get() == &object) break;
            // With Point (being destroyed), Point, Point, the last one gets 1 and is written
            // "Point[1]".
            if (s->name() == object.name() && !s->IsDestroying()) ++index;
        }
    return Step(object.name(), index);
}

GameObject* ObjectPath::FindAmong(const std::vector<std::unique_ptr<GameObject>>& siblings,
                                  const PathStep& step) {
    // seen advances only on live objects of that name, since && stops at the first failed test:
    // index 2 passes over two of them and returns the third.
    std::uint64_t seen = 0;
    for (const auto& s : siblings)
        if (s->name() == step.name && !s->IsDestroying() && seen++ == step.index) return s.get();
    return nullptr;
}

GameObject* ObjectPath::FindBelow(const GameObject& from, std::string_view path) {
    // The whole path is checked first, so the ParseStep results below can be dereferenced.
    if (!IsWellFormed(path)) return nullptr;
    const GameObject* cur = &from;
    EachPart(path, [&](std::string_view part) {
        cur = FindAmong(cur->children(), *ParseStep(part));
        // Stopping at null keeps the next part from asking a missing object for its children.
        return cur != nullptr;
    });
    return const_cast<GameObject*>(cur);
}

GameObject* ObjectPath::FindInRoots(const std::vector<std::unique_ptr<GameObject>>& roots,
                                    std::string_view path) {
    // An empty path names no root, whereas FindBelow answers it with its starting object.
    if (path.empty() || !IsWellFormed(path)) return nullptr;
    size_t slash = path.find('/');
    GameObject* root = FindAmong(roots, *ParseStep(path.substr(0, slash)));
    if (!root || slash == std::string_view::npos) return root;
    // "Root/A/B" leaves "A/B" here. The rest is never empty, as "Root/" fails the check above.
    return FindBelow(*root, path.substr(slash + 1));
}

}  // namespace engine
