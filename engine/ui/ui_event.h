#pragma once
/// What a control does when used: a list of bindings from content, each naming a component
/// and one of its registered operations, plus listeners added by code.
///
/// In content:
///   "onClick": [{"target": "Canvas/Manager:GamePlayManager", "operation": "ClickButtonHint"},
///               {"target": "Menu:MenuManager", "operation": "ClickButtonSelectChapter",
///                "argument": 2}]
/// Targets are paths from the file's root and resolve once the whole file is built; an unknown
/// object, component or operation, or an argument that does not match the operation, fails
/// the load with the file, the object path and the key.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"

namespace engine {

struct UiBinding {
    std::string target;     // as written: "Path/To:Type"
    std::string operation;  // registered operation name
    std::optional<nlohmann::json> argument;
    Ref<Component> component;  // the resolved target
};

class UiEvent {
  public:
    /// `key` names the event in load errors ("Button.onClick"). With `passesValue`, an
    /// operation of one argument bound without an argument receives the control's value (a
    /// text field's text).
    explicit UiEvent(std::string key, bool passesValue = false)
        : key_(std::move(key)), passesValue_(passesValue) {}

    std::vector<UiBinding> bindings;

    /// Calls every binding in order, then every listener. `value` is what passesValue hands
    /// on. Bindings whose target is gone are skipped.
    void Invoke(const nlohmann::json& value = nullptr) const;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    const std::string& key() const { return key_; }
    bool passesValue() const { return passesValue_; }

  private:
    std::string key_;
    bool passesValue_;
    std::vector<std::function<void()>> listeners_;
};

/// Checks a binding against its resolved component; "" or what is wrong.
std::string CheckBinding(const UiBinding& binding, bool passesValue);

template <>
struct FieldCodec<UiEvent> {
    static std::string Read(const nlohmann::json& j, UiEvent& v, LoadContext& ctx);
    static nlohmann::json Write(const UiEvent& v);
};

}  // namespace engine
