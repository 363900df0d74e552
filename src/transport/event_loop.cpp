#include "transport/event_loop.h"

#include <event2/thread.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/eventfd.h>

#include <array>

namespace OMBRELAPI {
namespace {

/// libevent ends the whole process when it cannot open the pipe of a new event base, so see first whether the
/// descriptors of a base are to be had.
bool HasDescriptorsForABase(int anyDescriptor) {
    std::array<CDescriptor, 4> trial;
    for (CDescriptor& descriptor : trial) {
        descriptor = CDescriptor(fcntl(anyDescriptor, F_DUPFD_CLOEXEC, 0));
        if (!descriptor.IsOpen()) {
            return false;
        }
    }
    return true;
}

EventHandle<event_base> NewEventBase() {
    const EventHandle<event_config> config(event_config_new());
    if (!config) {
        return nullptr;
    }
    event_config_set_flag(config.get(), EVENT_BASE_FLAG_IGNORE_ENV);
    event_config_require_features(config.get(), EV_FEATURE_ET);
    return EventHandle<event_base>(event_base_new_with_config(config.get()));
}

void PrepareProcess() {
    evthread_use_pthreads();
    // `fork` takes a turn too, or the child could inherit the lock from a thread that it does not have.
    const auto endTurn = [] { g_OpeningLock.unlock(); };
    pthread_atfork([] { g_OpeningLock.lock(); }, endTurn, endTurn);
}

}  // namespace

CEventLoop::CEventLoop(event_callback_fn onWake, void* context) : m_OnWake(onWake), m_pContext(context) {
    static std::once_flag m_have_init;
    std::call_once(m_have_init, PrepareProcess);
}

CEventLoop::State CEventLoop::Claim() {
    const std::lock_guard lock(m_Lock);
    const State found = m_State;
    if (found == State::Idle) {
        m_State = State::Starting;
        m_bStopRequested = false;
    }
    return found;
}

bool CEventLoop::Open() {
    const std::lock_guard turn(g_OpeningLock);
    m_WakeSignal = CDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!m_WakeSignal.IsOpen() || !HasDescriptorsForABase(m_WakeSignal.Get())) {
        return false;
    }
    m_pEventBase = NewEventBase();
    if (!m_pEventBase) {
        return false;
    }
    // Waking goes through epoll, not `event_active`: an event that busy senders activate again and again would keep
    // the loop from ever reading. Being edge-triggered, the descriptor never needs to be read.
    m_pWakeEvent.reset(event_new(Base(), m_WakeSignal.Get(), EV_READ | EV_ET | EV_PERSIST, m_OnWake, m_pContext));
    m_pWakeTimer.reset(evtimer_new(Base(), m_OnWake, m_pContext));
    m_pStopEvent.reset(evtimer_new(Base(), client_stop_cb, this));
    return m_pWakeEvent && m_pWakeTimer && m_pStopEvent && event_add(m_pWakeEvent.get(), nullptr) == 0;
}

EventHandle<event> CEventLoop::Every(int seconds, event_callback_fn callback) {
    EventHandle<event> timer(event_new(Base(), -1, EV_PERSIST, callback, m_pContext));
    const timeval period{seconds, 0};
    if (!timer || event_add(timer.get(), &period) != 0) {
        return nullptr;
    }
    return timer;
}

int CEventLoop::Dispatch() {
    {
        const std::lock_guard lock(m_Lock);
        m_State = State::Running;
        if (m_bStopRequested) {
            event_active(m_pStopEvent.get(), 0, 0);
        }
    }
    return event_base_dispatch(Base());
}

void CEventLoop::Close() {
    const std::lock_guard lock(m_Lock);
    m_State = m_State == State::Running ? State::Ended : State::Idle;
    m_pStopEvent.reset();
    m_pWakeTimer.reset();
    m_pWakeEvent.reset();
    m_pEventBase.reset();
    m_WakeSignal = {};
}

bool CEventLoop::Stop() {
    const std::lock_guard lock(m_Lock);
    if (m_State == State::Running) {
        event_active(m_pStopEvent.get(), 0, 0);
    }
    m_bStopRequested = true;
    return m_State == State::Starting || m_State == State::Running;
}

bool CEventLoop::IsStopping() {
    const std::lock_guard lock(m_Lock);
    return m_bStopRequested;
}

void CEventLoop::Wake() {
    const std::lock_guard lock(m_Lock);
    if (m_State == State::Running) {
        eventfd_write(m_WakeSignal.Get(), 1);
    }
}

void CEventLoop::WakeAfter(std::chrono::microseconds delay) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    const timeval timeout{seconds.count(), (delay - seconds).count()};
    evtimer_add(m_pWakeTimer.get(), &timeout);
}

void CEventLoop::client_stop_cb(evutil_socket_t socket, short what, void* loop) {
    auto& self = *static_cast<CEventLoop*>(loop);
    self.m_OnWake(socket, what, self.m_pContext);
    event_base_loopbreak(self.Base());
}

}  // namespace OMBRELAPI
