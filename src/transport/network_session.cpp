#include "transport/network_session.h"

#include <event2/buffer.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include "transport/descriptor.h"

namespace OMBRELAPI {
namespace {

/// One read holds hundreds of frames. With slow callbacks they are spread over several passes of the loop, so that
/// heartbeats, writes and `Stop` do not have to wait for all of them.
constexpr std::chrono::milliseconds kLongestDelivery{5};
constexpr unsigned kFramesBetweenClockReads = 8;

/// libevent's own bound is 16 KiB a pass, which would drain a backlog slowly.
constexpr std::size_t kLargestBacklogWrite = std::size_t{256} * 1024;

std::chrono::nanoseconds CoarseNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

CDescriptor NewSocket() {
    const std::lock_guard turn(g_OpeningLock);
    return CDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

bool IsReady(int socket, short events) {
    pollfd wanted{socket, events, 0};
    return poll(&wanted, 1, 0) > 0;
}

CNetworkSession::Loss LossAfterFailedCall() {
    return errno == EAGAIN || errno == EINTR ? CNetworkSession::Loss() : errno;
}

}  // namespace

EventHandle<bufferevent> StartConnecting(event_base* base, const sockaddr_in& address, bufferevent_event_cb onEvent,
                                         void* context) {
    CDescriptor descriptor = NewSocket();
    if (!descriptor.IsOpen()) {
        return nullptr;
    }
    const int on = 1;
    setsockopt(descriptor.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // Only the network thread touches it, and the lock of BEV_OPT_THREADSAFE would be held while the application runs.
    EventHandle<bufferevent> connection(bufferevent_socket_new(base, descriptor.Get(), 0));
    if (!connection) {
        return nullptr;
    }
    descriptor.Release();
    bufferevent_setcb(connection.get(), nullptr, nullptr, onEvent, context);
    bufferevent_set_max_single_write(connection.get(), kLargestBacklogWrite);
    if (bufferevent_socket_connect(connection.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) < 0) {
        return nullptr;
    }
    return connection;
}

bool HasOutcome(bufferevent* attempt) { return IsReady(bufferevent_getfd(attempt), POLLOUT); }

std::mutex CNetworkSession::m_mutex;
std::int64_t CNetworkSession::m_Curr_SessionID_Index = std::time(nullptr) * 10'000'000;

std::int64_t CNetworkSession::NextSessionID() {
    const std::lock_guard lock(m_mutex);
    return ++m_Curr_SessionID_Index;
}

CNetworkSession::CNetworkSession(EventHandle<bufferevent> connection)
    : SessionID(NextSessionID()), BufferEvent(std::move(connection)), m_nSocket(bufferevent_getfd(BufferEvent.get())) {}

// The bufferevent would read 4 KiB at a time, so reading has an event of its own.
bool CNetworkSession::StartReading(event_callback_fn onReadable, void* context) {
    event_base* base = bufferevent_get_base(BufferEvent.get());
    m_pReadEvent.reset(event_new(base, m_nSocket, EV_READ | EV_PERSIST, onReadable, context));
    m_pResumeEvent.reset(evtimer_new(base, onReadable, context));
    return m_pReadEvent && m_pResumeEvent && event_add(m_pReadEvent.get(), nullptr) == 0;
}

in_addr CNetworkSession::LocalAddress() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    const bool known = getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    return known ? address.sin_addr : in_addr{htonl(INADDR_LOOPBACK)};
}

CNetworkSession::Loss CNetworkSession::Receive() {
    const std::span<char> space = RecvBuffer.Space();
    if (space.empty()) {
        return ENOMEM;
    }
    const ssize_t received = recv(m_nSocket, space.data(), space.size(), 0);
    if (received < 0) {
        return LossAfterFailedCall();
    }
    if (received == 0) {
        return CNetworkApiSpi::kClosedByPeer;
    }
    RecvBuffer.Commit(received);
    return std::nullopt;
}

CNetworkSession::Loss CNetworkSession::ProcessReadData(const std::atomic<CNetworkApiSpi*>& spi) {
    if (!std::exchange(m_bFramesLeftOver, false)) {
        if (const Loss loss = Receive()) {
            return m_Reason.value_or(*loss);
        }
    }

    const auto deadline = CoarseNow() + kLongestDelivery;
    CNetworkBaseMsg frame;
    for (unsigned count = 1; count % kFramesBetweenClockReads != 0 || CoarseNow() < deadline; ++count) {
        const CFrameCutter::Result result = RecvBuffer.Next(frame);
        if (result != CFrameCutter::Result::Frame) {
            return result == CFrameCutter::Result::BadFrame ? EPROTO : Loss();
        }
        if (frame.MsgType != CNetworkBaseMsg::kHeartbeat) {
            spi.load()->OnReciveAMsg(&frame);
        }
    }

    m_bFramesLeftOver = true;
    const timeval nextPass{};
    if (evtimer_add(m_pResumeEvent.get(), &nextPass) != 0) {
        // The loop's own timers have made the room for this one, so it fails only if that changes. Then the rest
        // comes later in this pass, ahead of the timers that fall due meanwhile.
        event_active(m_pResumeEvent.get(), EV_TIMEOUT, 1);
    }
    return std::nullopt;
}

bool CNetworkSession::HasUnread() const { return m_bFramesLeftOver || IsReady(m_nSocket, POLLIN); }

CNetworkSession::Loss CNetworkSession::Write(BorrowedBytes bytes) {
    if (m_bGivenUp) {
        return std::nullopt;
    }
    // Going past an empty output buffer saves two `epoll_ctl` calls and a pass of the loop.
    if (evbuffer_get_length(bufferevent_get_output(BufferEvent.get())) == 0) {
        const ssize_t sent = send(m_nSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0) {
            bytes = bytes.subspan(sent);
        } else if (const Loss loss = LossAfterFailedCall()) {
            return loss;
        }
    }
    if (!bytes.empty() && bufferevent_write(BufferEvent.get(), bytes.data(), bytes.size()) != 0) {
        return ENOMEM;
    }
    return std::nullopt;
}

// Shut down both ways, a socket refuses further bytes and stays readable: it gives what it holds, and then its end.
// A write that meets a reset takes the error away from reading, which then finds an orderly end; so that reason stays.
void CNetworkSession::GiveUp(int reason) {
    if (!m_bGivenUp) {
        m_bGivenUp = true;
        m_Reason = reason == EPIPE ? Loss() : reason;
        shutdown(m_nSocket, SHUT_RDWR);
    }
}

}  // namespace OMBRELAPI
