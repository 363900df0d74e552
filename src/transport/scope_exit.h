#pragma once

#include <utility>

namespace OMBRELAPI {

/// Runs an action when the scope is left, by whatever way.
template <class Action>
class CScopeExit {
public:
    explicit CScopeExit(Action action) : m_Action(std::move(action)) {}
    ~CScopeExit() { m_Action(); }

    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;

private:
    Action m_Action;
};

}  // namespace OMBRELAPI
