/*
 * Runs work for components later, in two separate lists: delayed calls, fired by RunDelayedCalls
 * once their due time has come, and coroutines, resumed by RunRoutines when their current wait is
 * over. Cancelling or stopping just sets a flag on an entry. The entry is removed at a point where
 * no loop is relying on its index: at the end of RunDelayedCalls for calls, and in Sweep for
 * routines. Entries refer to their component through Ref, so work whose component has died is
 * dropped instead of run.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {
// Waits compare sums of frame times; allow for their rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The deadline is absolute: 0.5 seconds asked for at time 2.0 gives 2.5. The frame number is
// stored too, so that even a zero-second wait lasts until a later frame.
RoutineWait MakeScaledWait(float seconds) {
    return {RoutineWait::Kind::Scaled, Time::time + seconds, Time::frameCount};
}
RoutineWait MakeRealtimeWait(float seconds) {
    return {RoutineWait::Kind::Realtime, Time::unscaledTime + seconds, Time::frameCount};
}
RoutineWait MakeNextFrameWait() {
    return {RoutineWait::Kind::NextFrame, 0, Time::frameCount};
}

Scheduler& Scheduler::Get() {
    static Scheduler* scheduler = new Scheduler();  // lives to the end of the process
    return *scheduler;
}

// Coroutine frames are destroyed by hand because a handle does not own its frame. The id counter
// keeps its value, so an id from before the reset does not match a routine started after it.
void Scheduler::Reset() {
    calls_.clear();
    for (auto& e : routines_)
        if (e->root) e->root.destroy();
    routines_.clear();
}

// A negative delay counts as zero. The order number settles which of two calls with the same due
// time runs first.
void Scheduler::Invoke(Component& target, const std::string& operation, float delay,
                       float repeatRate) {
    calls_.push_back({Ref<Component>(target),
                      operation,
                      Time::time + std::max(0.0f, delay),
                      repeatRate,
                      nextOrder_++,
                      false,
                      {}});
}

void Scheduler::InvokeCall(Component& target, std::function<void()> call, float delay,
                           float repeatRate) {
    calls_.push_back({Ref<Component>(target), "", Time::time + std::max(0.0f, delay), repeatRate,
                      nextOrder_++, false, std::move(call)});
}

// Marks entries without erasing them, because RunDelayedCalls may be walking indices into calls_
// when an operation cancels something.
void Scheduler::CancelInvoke(const Component& target) {
    for (auto& c : calls_)
        if (c.target.id() == target.id()) c.cancelled = true;
}

void Scheduler::CancelInvoke(const Component& target, const std::string& operation) {
    for (auto& c : calls_)
        if (c.target.id() == target.id() && c.operation == operation) c.cancelled = true;
}

// A one-shot call is flagged cancelled before its body runs, so it no longer counts here from
// inside that body; a repeating one still does.
bool Scheduler::IsInvoking(const Component& target, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target.id() == target.id() && c.operation == operation;
    });
}

void Scheduler::RunDelayedCalls() {
    // Calls made while this runs wait for the next frame; a call cancelled by an earlier call of
    // this same pass does not run.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= Time::time + kTimeEpsilon) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    for (size_t i : due) {
        if (calls_[i].cancelled) continue;
        // Copied out of the entry because the call may add further calls, and a growing calls_
        // would move its elements.
        Ref<Component> targetRef = calls_[i].target;
        std::string operation = calls_[i].operation;
        std::function<void()> call = calls_[i].call;
        // The next due time builds on the previous one, not on the current time, so repeats do not
        // drift: due at 1.0 with repeat 0.5 and run at 1.02, the next is 1.5. A call that has
        // fallen behind still runs once per pass.
        if (calls_[i].repeat > 0)
            calls_[i].due += calls_[i].repeat;
        else
            calls_[i].cancelled = true;
        Component* target = targetRef.get();
        if (!target) continue;  // died with its object
        if (call) {
            call();
            continue;
        }
        const TypeInfo* type = target->typeInfo();
        const OpInfo* op = type ? type->FindOp(operation) : nullptr;
        // A call by name passes no arguments, so an operation that takes some is reported just
        // like an unknown one.
        if (!op || op->arity != 0) {
            Debug::LogError("Invoke: " + std::string(target->typeName()) + " has no operation '" +
                            operation + "'");
            continue;
        }
        op->call(*target, nullptr);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.target; });
}

// Returns 0 when nothing was started; real ids begin at 1. A routine that finishes before its
// first wait still returns its id, though its entry may already be gone.
int Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return 0;
    if (!owner.gameObject().activeInHierarchy()) {
        Debug::LogWarning("StartCoroutine on inactive object '" + owner.gameObject().Path() +
                          "' ignored");
        return 0;
    }
    auto e = std::make_unique<Entry>();
    e->id = nextRoutineId_++;
    e->owner = Ref<Component>(owner);
    e->object = owner.gameObject().id();
    e->root = routine.release();
    Entry& ref = *e;
    routines_.push_back(std::move(e));
    Resume(ref);
    // Read before Sweep, which frees the entry if the routine has already finished.
    int id = ref.id;
    if (running_ == 0) Sweep();
    return id;
}

// Resumes the innermost child, since a parent waits while its child runs. The old wait is cleared
// first, so that it cannot be taken for one set during this resumption.
void Scheduler::Resume(Entry& e) {
    Routine::Handle leaf = e.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    leaf.promise().wait = {};
    ++running_;
    leaf.resume();
    --running_;
}

void Scheduler::StopRoutine(int id) {
    for (auto& e : routines_)
        if (e->id == id) e->stopped = true;
    if (running_ == 0) Sweep();
}

void Scheduler::StopRoutines(const Component& owner) {
    for (auto& e : routines_)
        if (e->owner.id() == owner.id()) e->stopped = true;
    if (running_ == 0) Sweep();
}

void Scheduler::StopRoutinesOf(const GameObject& object) {
    for (auto& e : routines_)
        if (e->object == object.id()) e->stopped = true;
    if (running_ == 0) Sweep();
}

size_t Scheduler::routineCount() const {
    return routines_.size();
}

void Scheduler::RunRoutines() {
    // Routines started during the pass are appended past n and have already run to their first
    // wait. Stops requested by a resumed routine set flags without sweeping, because running_ is
    // above 0, so the indices hold.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *routines_[i];
        if (e.stopped || !e.owner || e.root.done()) continue;
        Routine::Handle leaf = e.root;
        while (leaf.promise().child) leaf = leaf.promise().child;
        const RoutineWait& w = leaf.promise().wait;
        bool ready = false;
        switch (w.kind) {
            case RoutineWait::Kind::Scaled:
                // Both tests must pass: a wait made in frame 10 ends in frame 11 at the earliest,
                // however short it is.
                ready = Time::frameCount > w.frame && Time::time + kTimeEpsilon >= w.until;
                break;
            case RoutineWait::Kind::Realtime:
                ready = Time::frameCount > w.frame && Time::unscaledTime + kTimeEpsilon >= w.until;
                break;
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::None:
                ready = Time::frameCount > w.frame;
                break;
        }
        if (ready) Resume(e);
    }
    Sweep();
}

// The frame must be destroyed before its entry goes, as the entry holds the last handle to it.
// Call this with running_ at 0, or a routine could destroy the frame it is executing in.
void Scheduler::Sweep() {
    std::erase_if(routines_, [](const std::unique_ptr<Entry>& e) {
        bool finished = e->stopped || !e->owner || e->root.done();
        if (finished && e->root) e->root.destroy();
        return finished;
    });
}

}  // namespace engine
