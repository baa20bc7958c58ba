/*
 * Holds the non-template parts of the field codecs: number lists, colours and object references.
 * Readers return "" or an error text, which callers prefix with the field's name or index.
 */
#include "engine/core/field_codec.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

// `out` must point at n consecutive floats; codecs pass the address of a value's first member. On
// an error, numbers already read stay written: [1, "a"] leaves out[0] at 1.
std::string ReadFloats(const json& j, float* out, size_t n, const char* const* keys,
                       const LoadContext* ctx) {
    if (j.is_array()) {
        if (j.size() != n) return "expected " + std::to_string(n) + " numbers";
        for (size_t i = 0; i < n; ++i) {
            if (!j[i].is_number()) return "expected numbers";
            out[i] = j[i].get<float>();
        }
        return "";
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (size_t i = 0; i < n; ++i) known = known || it.key() == keys[i];
            // Without a context there is no file or object to name, so unknown members pass
            // silently.
            if (known || !ctx) continue;
            std::string names;
            for (size_t i = 0; i < n; ++i) names += (i ? ", " : "") + std::string(keys[i]);
            Debug::LogWarning(
                ctx->file + ": " + (ctx->objectPath.empty() ? "<root>" : ctx->objectPath) +
                ": unknown member '" + it.key() + "' ignored (expected " + names + ")");
        }
        for (size_t i = 0; i < n; ++i) {
            // For example, {"y": 2} read over (1, 5) gives (1, 2).
            if (!j.contains(keys[i])) continue;  // missing members keep their value
            if (!j[keys[i]].is_number())
                return std::string("expected a number for '") + keys[i] + "'";
            out[i] = j[keys[i]].get<float>();
        }
        return "";
    }
    return "expected a list of " + std::to_string(n) + " numbers";
}

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FieldCodec<Color>::Read(const json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return "expected #RRGGBB or #RRGGBBAA";
        float ch[4] = {1, 1, 1, 1};
        // Each pass takes two digits after '#'. "#FF8000" runs three times, giving 1, 128/255 and
        // 0, and alpha keeps its default 1.
        for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
            int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
            if (hi < 0 || lo < 0) return "bad hex digit in colour";
            ch[i] = (hi * 16 + lo) / 255.0f;
        }
        v = {ch[0], ch[1], ch[2], ch[3]};
        return "";
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Channels are gathered aside, so a bad entry leaves v untouched.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return "expected numbers";
            ch[i] = j[i].get<float>();
        }
        v = {ch[0], ch[1], ch[2], ch[3]};
        return "";
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Unlike the other forms, this writes straight into v, and a missing "a" keeps the current
    // alpha instead of becoming 1.
    if (j.is_object()) return ReadFloats(j, &v.r, 4, keys, &ctx);
    return "expected a colour";
}

std::pair<std::string, std::string> SplitReference(std::string_view text) {
    // Splits at the last colon: "Hint:Transform" gives "Hint" and "Transform". With no colon, or
    // nothing after it, the type is empty.
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return {std::string(text), ""};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

Component* FindComponentOn(GameObject& object, std::string_view typeName) {
    // With no type given, the first component in the list is taken, or null if there are none.
    if (typeName.empty())
        return object.components().empty() ? nullptr : object.components().front().get();
    return object.GetComponentByTypeName(typeName);
}

}  // namespace engine
