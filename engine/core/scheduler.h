#pragma once
/// Delayed calls by operation name and timed routines, for every component.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Scheduler {
  public:
    static Scheduler& Get();
    void Reset();

    // Delayed calls, in scaled time. The operation is looked up in the type registry.
    void Invoke(Component& target, const std::string& operation, float delay, float repeatRate);
    /// The same for a call the caller holds (typed, checked when it is compiled): same timing
    /// and order as Invoke, dropped when `target` dies, cancelled by CancelInvoke(target).
    void InvokeCall(Component& target, std::function<void()> call, float delay,
                    float repeatRate = -1);
    void CancelInvoke(const Component& target);
    void CancelInvoke(const Component& target, const std::string& operation);
    bool IsInvoking(const Component& target, const std::string& operation) const;
    void RunDelayedCalls();

    // Timed routines. Start runs the routine at once up to its first wait.
    int StartRoutine(Component& owner, Routine routine);
    void StopRoutine(int id);
    void StopRoutines(const Component& owner);
    void StopRoutinesOf(const GameObject& object);
    void RunRoutines();
    size_t routineCount() const;

  private:
    struct Call {
        Ref<Component> target;
        std::string operation;
        double due = 0;
        float repeat = -1;
        long long order = 0;
        bool cancelled = false;
        std::function<void()> call;  // set for InvokeCall; the operation is then empty
    };
    struct Entry {
        int id = 0;
        Ref<Component> owner;
        ObjectId object;
        Routine::Handle root;
        bool stopped = false;
    };
    void Resume(Entry& e);
    void Sweep();

    std::vector<Call> calls_;
    long long nextOrder_ = 0;
    std::vector<std::unique_ptr<Entry>> routines_;
    int nextRoutineId_ = 1;
    int running_ = 0;  // depth of routine resumption; sweeping waits for 0
};

}  // namespace engine
