#pragma once

#include <chrono>
#include <mutex>

#include "transport/descriptor.h"
#include "transport/event_handles.h"

namespace OMBRELAPI {

/// An event loop that runs once, and that any thread may wake or stop at any moment of its life. One thread claims
/// and opens it; then the network thread dispatches and closes it.
class CEventLoop {
public:
    enum class State { Idle, Starting, Running, Ended };

    /// `onWake` is the loop's answer to `Wake` and `WakeAfter`. It gets a last turn before the loop stops.
    CEventLoop(event_callback_fn onWake, void* context);

    /// Returns the state it found: the loop is the caller's if that was `Idle`. From then on no `Stop` is lost.
    State Claim();

    /// Creates the event base; false when the system lacks the means.
    [[nodiscard]] bool Open();
    [[nodiscard]] event_base* Base() const { return m_pEventBase.get(); }
    /// A timer that fires every `seconds`, or null on failure.
    [[nodiscard]] EventHandle<event> Every(int seconds, event_callback_fn callback);

    /// Blocks until the loop is stopped, and returns libevent's result.
    int Dispatch();

    /// Frees the event base and ends the claim. A loop that never got to run may be claimed again.
    void Close();

    /// Any thread. The loop ends after its current pass; false when there is no loop to end.
    bool Stop();
    /// Whether a `Stop` has come since the loop was claimed. Nothing new should start then.
    bool IsStopping();
    /// Any thread. Does nothing unless the loop runs.
    void Wake();
    /// The network thread. Has the resolution of the kernel's tick, a few milliseconds.
    void WakeAfter(std::chrono::microseconds delay);

private:
    static void client_stop_cb(evutil_socket_t socket, short what, void* loop);

    event_callback_fn m_OnWake;
    void* m_pContext;

    /// Guards the state. Other threads touch the handles only under it, and only while the state is `Running`.
    std::mutex m_Lock;
    State m_State = State::Idle;
    bool m_bStopRequested = false;

    CDescriptor m_WakeSignal;
    EventHandle<event_base> m_pEventBase;
    EventHandle<event> m_pWakeEvent;
    EventHandle<event> m_pWakeTimer;
    EventHandle<event> m_pStopEvent;
};

}  // namespace OMBRELAPI
