#pragma once

#include <netinet/in.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "transport/event_handles.h"
#include "transport/frame_cutter.h"
#include "transport/network_api.h"

namespace OMBRELAPI {

/// Starts an attempt to connect; null when it failed at once. `onEvent` hears of its outcome, and later of a write that
/// failed.
EventHandle<bufferevent> StartConnecting(event_base* base, const sockaddr_in& address, bufferevent_event_cb onEvent,
                                         void* context);
/// Whether the attempt has succeeded or failed, though `onEvent` has yet to hear of it.
bool HasOutcome(bufferevent* attempt);

/// One established link: bytes out, frames in. It belongs to the network thread, and closes the socket when it goes.
class CNetworkSession {
public:
    /// Set when the link is lost, to the reason.
    using Loss = std::optional<int>;

    explicit CNetworkSession(EventHandle<bufferevent> connection);

    /// From now on `onReadable` is called whenever `ProcessReadData` has work.
    [[nodiscard]] bool StartReading(event_callback_fn onReadable, void* context);

    /// Reads and delivers for one pass of the loop, which is bounded in bytes and in time. A loss comes from here only,
    /// behind the last frame: `EPROTO` at a bad frame, else the first reason that `GiveUp` was given, else how the
    /// server ended the stream.
    [[nodiscard]] Loss ProcessReadData(const std::atomic<CNetworkApiSpi*>& spi);
    /// Whether something has arrived that `ProcessReadData` has yet to see.
    [[nodiscard]] bool HasUnread() const;

    /// Never blocks: what the socket does not take now follows later, in order. Gives the error of a write that failed,
    /// for the owner to give the link up with.
    [[nodiscard]] Loss Write(BorrowedBytes bytes);

    /// Nothing more is written and nothing more is taken from the server, but what has arrived is still delivered. The
    /// first call decides; `EPIPE` says only that the server had closed, and leaves the reason to reading.
    void GiveUp(int reason);

    [[nodiscard]] int Socket() const { return m_nSocket; }
    /// The loopback address when the system cannot tell.
    [[nodiscard]] in_addr LocalAddress() const;

    /// Unique in the process, and rising.
    const std::int64_t SessionID;

private:
    static std::int64_t NextSessionID();
    Loss Receive();

    static std::mutex m_mutex;
    static std::int64_t m_Curr_SessionID_Index;

    EventHandle<bufferevent> BufferEvent;
    int m_nSocket;
    EventHandle<event> m_pReadEvent;
    EventHandle<event> m_pResumeEvent;
    CFrameCutter RecvBuffer;
    bool m_bFramesLeftOver = false;
    bool m_bGivenUp = false;
    /// What ended the link, when that was known before reading came to the end.
    Loss m_Reason;
};

}  // namespace OMBRELAPI
