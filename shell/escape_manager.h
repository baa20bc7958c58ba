#pragma once
/// The phone's back key (Escape on a desktop, the browser's back in the web build). Each scene's
/// controller lists what back can close, top-most first; one press closes the first of them
/// that is open, and only with nothing open does it do the scene's own back step (the game asks
/// before quitting). A rewarded video that is playing takes no back press: it has its own close
/// button, and leaving it early would forfeit the reward.
///
/// It also remembers which in-game popup is open (`currentPopup`), which the in-game popups set
/// as they open and close.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"
#include "services/ad_network.h"
#include "shell/game_types.h"
#include "shell/singleton.h"

class EscapeManager : public Singleton<EscapeManager> {
  public:
    static constexpr const char* kTypeName = "EscapeManager";

    CurrentPopup currentPopup = CurrentPopup::GamePlay;

    void ChangeCurrentPopup(CurrentPopup popup) { currentPopup = popup; }

    /// Something back can close while `owner` lives. Added after those it lies above.
    void AddCloser(engine::Object& owner, std::function<bool()> isOpen,
                   std::function<void()> close) {
        closers_.push_back(
            {engine::Ref<engine::Object>(owner), std::move(isOpen), std::move(close)});
    }
    /// What back does with nothing open, while `owner` lives.
    void SetNothingOpen(engine::Object& owner, std::function<void()> step) {
        nothingOpen_ = {engine::Ref<engine::Object>(owner), {}, std::move(step)};
    }

    /// One press of the back key.
    void Back() {
        if (services::AdNetwork::IsShowing()) return;
        std::erase_if(closers_, [](const Closer& c) { return !c.owner; });
        for (auto it = closers_.rbegin(); it != closers_.rend(); ++it) {
            if (!it->isOpen()) continue;
            it->close();
            return;
        }
        if (nothingOpen_.owner && nothingOpen_.close) nothingOpen_.close();
    }

    void Update() override {
        // A kept copy made by an early Instance() call stays quiet beside the scene's own.
        if (Instance() != this) return;
        if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Back();
    }

  private:
    struct Closer {
        engine::Ref<engine::Object> owner;
        std::function<bool()> isOpen;
        std::function<void()> close;
    };
    std::vector<Closer> closers_;
    Closer nothingOpen_;
};
