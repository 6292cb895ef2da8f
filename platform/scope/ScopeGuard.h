// The cleanup of a scope that may be left by an exception: the action runs when the guard
// goes, unless dismiss() ran first (the step it undoes has succeeded).
#pragma once

#include <utility>

namespace kx {

template <typename Action>
class ScopeGuard {
public:
    // The action runs while an exception unwinds the stack, so it must not throw.
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ~ScopeGuard()
    {
        if (active_)
            action_();
    }
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    void dismiss() noexcept { active_ = false; }

private:
    Action action_;
    bool active_ = true;
};

}  // namespace kx
