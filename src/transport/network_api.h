#pragma once

#include <netinet/in.h>

#include "transport/frame.h"

namespace OMBRELAPI {

/// What a transport tells its user, always on the network thread.
class CNetworkApiSpi {
public:
    /// The reasons for a loss that are no error number.
    static constexpr int kSilence = -1;
    static constexpr int kClosedByPeer = 0;

    virtual void OnFrontConnected() {}
    /// Comes once for each lost link, after it was closed, and says what ended it: `kClosedByPeer`, `EPROTO` for a bad
    /// frame, `ECONNRESET` when the server reset it, `kSilence`, or `ENOMEM` for a failed allocation.
    virtual void OnFrontDisconnected(int /*reason*/) {}
    /// Every frame but a heartbeat. The frame and its payload last only for the call.
    virtual void OnReciveAMsg(CNetworkBaseMsg* /*msg*/) {}
};

/// A TCP client that keeps one link to one of its fronts. Any thread may call it, also from inside a callback.
class CNetworkApi {
public:
    // The failures of `Run`.
    static constexpr int kAnotherRunIsStarting = -2;
    static constexpr int kAlreadyRan = -3;
    static constexpr int kCannotStart = -4;

    /// The transport lives until the process ends.
    static CNetworkApi* CreateNetworkApi();
    static const char* GetApiVersion();

    /// The same as `Stop`.
    virtual int Release() = 0;
    /// Makes the calling thread the network thread until `Stop`, then returns 0. A transport runs once.
    virtual int Run() = 0;
    /// Ends the loop without waiting for it; -1 when no `Run` is under way.
    virtual int Stop() = 0;
    virtual void RegisterAddress(const char* host, int port) = 0;
    virtual void RegisterSpi(CNetworkApiSpi* spi) = 0;
    /// Queues a copy of the frame: 0 means that a live link has it. Without one, also from the moment that a link is
    /// given up, the result is -1. So it is when memory runs out, which costs the link.
    virtual int SendAMsg(const CNetworkBaseMsg* msg) = 0;
    /// Before `Run` only. The four bytes of `checkText` apply to every transport of the process.
    virtual void SetConfigParams(const char* checkText, int timeoutSeconds, int writeIntervalMicroseconds,
                                 unsigned int maxMessagesPerWrite, int checkIntervalSeconds) = 0;
    /// The link's descriptor, or -1.
    virtual int GetSocketID() = 0;
    virtual bool IsConnected() = 0;
    /// `Run` on a new thread. On 0 that run is under way already, so a `Stop` straight afterwards ends it.
    virtual int RunDetached() = 0;
    /// The link's own address, read on the network thread as it was made; `INADDR_ANY` without a link. Any thread may
    /// ask, where it could not safely use the descriptor.
    virtual in_addr GetLocalAddress() = 0;

protected:
    ~CNetworkApi() = default;
};

}  // namespace OMBRELAPI
