#pragma once
/// The typed records that callers fill and hand to `Tracker`. Each record lists its fields in
/// declared order through `VisitFields`; that order is the order of the event's parameters.
/// An enum field reports its member name; a string field reports its text, or nothing while
/// unset.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

struct Feature_LEVEL_STATUS {
    enum class EVENT_NAME : int32_t { level_status = 0 };
    enum class ACTION_NAME : int32_t { NONE = 0, _start = 1, _finish = 2 };
    enum class USE_HELP : int32_t { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::level_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    USE_HELP use_help = USE_HELP::NONE;
    std::optional<std::string> level;  // the level number in decimal

    template <class V>
    void VisitFields(V&& visit) const {
        visit("eventName", eventName);
        visit("action_name", action_name);
        visit("use_help", use_help);
        visit("level", level);
    }
};

struct Feature_AD_STATUS {
    enum class EVENT_NAME : int32_t { ad_status = 0 };
    enum class ACTION_NAME : int32_t { NONE = 0, _ads_reward = 1, _force_ads = 2, _ = 3 };
    enum class STATUS_RESULT : int32_t { NONE = 0, _fail = 1, _succeed = 2 };
    enum class STATUS_INTERNET : int32_t { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::ad_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::optional<std::string> status_Ad_position;  // the placement name
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;

    template <class V>
    void VisitFields(V&& visit) const {
        visit("eventName", eventName);
        visit("action_name", action_name);
        visit("status_Ad_position", status_Ad_position);
        visit("status_result", status_result);
        visit("status_internet", status_internet);
    }
};

struct Feature_AD_IMPRESSION_IRON {
    enum class EVENT_NAME : int32_t { ad_impression_iron = 0 };

    EVENT_NAME eventName = EVENT_NAME::ad_impression_iron;

    template <class V>
    void VisitFields(V&& visit) const {
        visit("eventName", eventName);
    }
};

enum class USER_PROPERTIES_TYPE : int32_t { unlock_level = 0, time_play = 1 };

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
    std::optional<std::string> value;

    template <class V>
    void VisitFields(V&& visit) const {
        visit("user_properties", user_properties);
        visit("value", value);
    }
};

/// Names of parameterless events (spelled as the analytics dashboards know them).
enum class ML_EVENT_TYPE : int32_t {
    feature_selected_lost_coin_01 = 0,
    feature_selecterd_play_normal_01 = 1,
    feature_selecterd_level_fail_01 = 2,
};

namespace engine {

template <>
struct EnumTraits<Feature_LEVEL_STATUS::EVENT_NAME> {
    static constexpr std::array<std::string_view, 1> names{"level_status"};
};
template <>
struct EnumTraits<Feature_LEVEL_STATUS::ACTION_NAME> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "_start", "_finish"};
};
template <>
struct EnumTraits<Feature_LEVEL_STATUS::USE_HELP> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "_yes", "_no"};
};
template <>
struct EnumTraits<Feature_AD_STATUS::EVENT_NAME> {
    static constexpr std::array<std::string_view, 1> names{"ad_status"};
};
template <>
struct EnumTraits<Feature_AD_STATUS::ACTION_NAME> {
    static constexpr std::array<std::string_view, 4> names{"NONE", "_ads_reward", "_force_ads",
                                                           "_"};
};
template <>
struct EnumTraits<Feature_AD_STATUS::STATUS_RESULT> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "_fail", "_succeed"};
};
template <>
struct EnumTraits<Feature_AD_STATUS::STATUS_INTERNET> {
    static constexpr std::array<std::string_view, 3> names{"NONE", "_yes", "_no"};
};
template <>
struct EnumTraits<Feature_AD_IMPRESSION_IRON::EVENT_NAME> {
    static constexpr std::array<std::string_view, 1> names{"ad_impression_iron"};
};
template <>
struct EnumTraits<USER_PROPERTIES_TYPE> {
    static constexpr std::array<std::string_view, 2> names{"unlock_level", "time_play"};
};
template <>
struct EnumTraits<ML_EVENT_TYPE> {
    static constexpr std::array<std::string_view, 3> names{"feature_selected_lost_coin_01",
                                                           "feature_selecterd_play_normal_01",
                                                           "feature_selecterd_level_fail_01"};
};

}  // namespace engine

/// The text of one record field: an enum's member name (its number when it has no name), a
/// string unchanged, nothing for an unset string.
template <engine::NamedEnum E>
std::optional<std::string> RecordFieldText(E value) {
    std::string_view name = engine::EnumName(value);
    if (name.empty()) return std::to_string(static_cast<int64_t>(value));
    return std::string(name);
}
inline const std::optional<std::string>& RecordFieldText(const std::optional<std::string>& value) {
    return value;
}

/// A record `Tracker` can convert.
template <class R>
concept AnalyticsRecord = requires(const R& r) {
    r.VisitFields([](const char*, const auto&) {});
};
