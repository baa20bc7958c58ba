#pragma once
/// A ready flag that a worker may raise while the main thread reads it. The state is shared
/// with the job that raises it, so a job that outlives its component still writes to valid
/// memory. Reads and writes like a bool.

#include <atomic>
#include <memory>

#include "engine/core/field_codec.h"

namespace services {

class ReadyFlag {
  public:
    using State = std::shared_ptr<std::atomic<bool>>;

    ReadyFlag() = default;
    ReadyFlag(const ReadyFlag&) = delete;
    ReadyFlag& operator=(const ReadyFlag&) = delete;
    ReadyFlag& operator=(bool value) {
        state_->store(value);
        return *this;
    }
    operator bool() const { return state_->load(); }
    /// What a job captures to raise the flag later.
    State Share() const { return state_; }

  private:
    State state_ = std::make_shared<std::atomic<bool>>(false);
};

/// A field that shows a gate a service owns, under the name its holder gives it: reading and
/// writing it reads and writes the gate itself, so the game and the service never hold two
/// copies of one state that have to be kept in step.
class GateView {
  public:
    using Gate = ReadyFlag& (*)();
    explicit GateView(Gate gate) : gate_(gate) {}
    GateView& operator=(bool value) {
        gate_() = value;
        return *this;
    }
    operator bool() const { return gate_(); }

  private:
    Gate gate_;
};

}  // namespace services

namespace engine {
template <>
struct FieldCodec<services::ReadyFlag> {
    static std::string Read(const json& j, services::ReadyFlag& v, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false";
        v = j.get<bool>();
        return "";
    }
    static json Write(const services::ReadyFlag& v) { return static_cast<bool>(v); }
};
template <>
struct FieldCodec<services::GateView> {
    static std::string Read(const json& j, services::GateView& v, LoadContext&) {
        if (!j.is_boolean()) return "expected true or false";
        v = j.get<bool>();
        return "";
    }
    static json Write(const services::GateView& v) { return static_cast<bool>(v); }
};
}  // namespace engine
