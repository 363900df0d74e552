#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/stand_in_server.h"

namespace standin {

/// For what no event announces. Throws when `kPatience` runs out.
template <class Condition>
void AwaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("the awaited condition did not come about");
        }
        std::this_thread::yield();
    }
}

/// Carries what happens on the network thread over to the test.
template <class Event>
class CMailbox {
public:
    void Put(Event event) {
        const std::lock_guard lock(m_Lock);
        m_Events.push_back(std::move(event));
        m_Arrived.notify_all();
    }

    /// Throws when `kPatience` runs out.
    Event Next() {
        std::unique_lock lock(m_Lock);
        if (!m_Arrived.wait_for(lock, kPatience, [this] { return !m_Events.empty(); })) {
            throw std::runtime_error("the awaited event did not come");
        }
        Event event = std::move(m_Events.front());
        m_Events.pop_front();
        return event;
    }

    [[nodiscard]] bool Empty() {
        const std::lock_guard lock(m_Lock);
        return m_Events.empty();
    }

private:
    std::mutex m_Lock;
    std::condition_variable m_Arrived;
    std::deque<Event> m_Events;
};

}  // namespace standin
