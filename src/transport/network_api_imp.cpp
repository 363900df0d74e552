#include "transport/network_api_imp.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <thread>
#include <utility>

#include "transport/scope_exit.h"
#include "transport/sigpipe_guard.h"

namespace OMBRELAPI {
namespace {

/// A timer would turn a shorter wait than this into milliseconds, so such a wait is sat out.
constexpr std::chrono::microseconds kLongestBusyWait{200};

/// Whole seconds on a clock that nobody can set.
std::time_t MonotonicSeconds() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

CNetworkApiImp& Self(void* transport) { return *static_cast<CNetworkApiImp*>(transport); }

}  // namespace

CNetworkApi* CNetworkApi::CreateNetworkApi() { return new CNetworkApiImp; }

const char* CNetworkApi::GetApiVersion() { return "1.0.0_20201104.13:26:00"; }

CNetworkApiImp::CNetworkApiImp() : m_Loop(client_process_time_cb, this) {}

void CNetworkApiImp::SetConfigParams(const char* checkText, int timeoutSeconds, int writeIntervalMicroseconds,
                                     unsigned int maxMessagesPerWrite, int checkIntervalSeconds) {
    std::copy_n(checkText, g_NT_CheckData.size(), g_NT_CheckData.begin());
    TimeoutSeconds = timeoutSeconds;
    WriteIntervalMicroseconds = writeIntervalMicroseconds;
    MaxMessagesPerWrite = maxMessagesPerWrite;
    CheckIntervalSeconds = checkIntervalSeconds;
}

int CNetworkApiImp::Run() {
    const int refusal = OpenLoop();
    return refusal != 0 ? refusal : RunOpenLoop();
}

int CNetworkApiImp::RunDetached() {
    if (const int refusal = OpenLoop(); refusal != 0) {
        return refusal;
    }
    try {
        std::thread([this] { RunOpenLoop(); }).detach();
        return 0;
    } catch (const std::exception&) {
        CloseLoop();
        return kCannotStart;
    }
}

/// All of a start that can fail, done on the thread that is to hear of it.
int CNetworkApiImp::OpenLoop() {
    if (const CEventLoop::State found = m_Loop.Claim(); found != CEventLoop::State::Idle) {
        return found == CEventLoop::State::Starting ? kAnotherRunIsStarting : kAlreadyRan;
    }
    if (m_Loop.Open()) {
        m_pRetryTimer = m_Loop.Every(TimeoutSeconds, client_retryconnect_time_cb);
        m_pCheckTimer = m_Loop.Every(CheckIntervalSeconds, client_checkconnection_time_cb);
    }
    if (!m_pRetryTimer || !m_pCheckTimer) {
        CloseLoop();
        return kCannotStart;
    }
    return 0;
}

void CNetworkApiImp::CloseLoop() {
    m_pCheckTimer.reset();
    m_pRetryTimer.reset();
    m_Loop.Close();
}

int CNetworkApiImp::RunOpenLoop() {
    const CScopeExit closeLoop([this] { CloseLoop(); });
    const CSigpipeGuard sigpipeGuard;
    const CScopeExit closeLink([this] {
        Close();
        m_FrontList.Clear();
    });
    TryConnect(false);
    return m_Loop.Dispatch();
}

void CNetworkApiImp::TryConnect(bool reconnect) {
    if (ConnStatus != Status::Disconnected || m_Loop.IsStopping()) {
        return;
    }
    if (const auto address = m_FrontList.Next(reconnect)) {
        m_pBufferEvent = StartConnecting(m_Loop.Base(), *address, client_conn_eventcb, this);
    }
    if (m_pBufferEvent) {
        ConnStatus = Status::Connecting;
        m_tConnectStart = MonotonicSeconds();
    }
}

void CNetworkApiImp::OnConnected() {
    m_pSession.emplace(std::move(m_pBufferEvent));
    if (!m_pSession->StartReading(client_conn_readcb, this)) {
        Close();
        return;
    }
    m_WriteQueue.Open();
    m_nSocketID = m_pSession->Socket();
    m_LocalAddress = m_pSession->LocalAddress().s_addr;
    ConnStatus = Status::Connected;
    m_pNetworkSpi.load()->OnFrontConnected();
    // Taken after the callback: the time that the application spends in it is not the server's silence.
    m_tLastReceive = MonotonicSeconds();
}

/// An attempt ends here and unreported; a link ends when `ProcessReadData` has delivered the rest, and takes no more
/// requests from now on.
void CNetworkApiImp::GiveUp(int reason) {
    if (!m_pSession) {
        Close();
        return;
    }
    m_pSession->GiveUp(reason);
    // The queue closes first: a sender that has found the link no longer connected finds its request refused.
    m_WriteQueue.Close();
    ConnStatus = Status::Ending;
}

void CNetworkApiImp::OnDisconnected(int reason) {
    Close();
    m_pNetworkSpi.load()->OnFrontDisconnected(reason);
    // Fronts that speak another protocol would be tried in a tight loop, so they wait for the retry timer.
    if (reason != EPROTO) {
        TryConnect(true);
    }
}

void CNetworkApiImp::Close() {
    m_WriteQueue.Close();  // before the state changes, as in `GiveUp`
    ConnStatus = Status::Disconnected;
    m_nSocketID = -1;
    m_LocalAddress = INADDR_ANY;
    m_pSession.reset();
    m_pBufferEvent.reset();
}

/// After the process was stopped this runs before the loop has looked at the socket, so it looks for itself.
void CNetworkApiImp::CheckConnection() {
    const std::time_t now = MonotonicSeconds();
    if (ConnStatus == Status::Connecting && now - m_tConnectStart >= TimeoutSeconds &&
        !HasOutcome(m_pBufferEvent.get())) {
        Close();
        TryConnect(false);
    } else if (ConnStatus == Status::Connected && now - m_tLastReceive >= TimeoutSeconds && !m_pSession->HasUnread()) {
        GiveUp(CNetworkApiSpi::kSilence);
    } else if (ConnStatus == Status::Connected) {
        SendHeartBeart();
    }
}

void CNetworkApiImp::ProcessReadData() {
    if (const auto loss = m_pSession->ProcessReadData(m_pNetworkSpi)) {
        OnDisconnected(*loss);
    } else {
        // Taken after the callbacks: the time that the application spends in them is not the server's silence.
        m_tLastReceive = MonotonicSeconds();
    }
}

int CNetworkApiImp::SendAMsg(const CNetworkBaseMsg* msg) {
    if (msg->CheckData != g_NT_CheckData || (msg->DataLen != 0 && msg->Data == nullptr)) {
        return 0;
    }
    CNetworkBaseMsg frame = *msg;
    frame.StoreCheckSums();
    const CWriteQueue::Added added = m_WriteQueue.AddWriteMsg(frame);
    if (added.WakeWriter) {
        m_Loop.Wake();
    }
    return added.Queued ? 0 : -1;
}

void CNetworkApiImp::ProcessWriteData() {
    if (!AwaitWriteTick()) {
        return;
    }
    const CWriteQueue::Batch batch = m_WriteQueue.GetAllWriteMsgs(MaxMessagesPerWrite);
    if (batch.OutOfMemory) {
        GiveUp(ENOMEM);
    } else if (!batch.Frames.empty()) {
        m_tNextWriteTick = std::chrono::steady_clock::now() + std::chrono::microseconds(WriteIntervalMicroseconds);
        Write(batch.Frames);
    }
    if (batch.More) {
        m_Loop.Wake();
    }
}

/// False when the next tick is too far off to wait for here; the loop then comes back in time.
bool CNetworkApiImp::AwaitWriteTick() {
    const auto wait = m_tNextWriteTick - std::chrono::steady_clock::now();
    if (wait > kLongestBusyWait) {
        m_Loop.WakeAfter(std::chrono::ceil<std::chrono::microseconds>(wait));
        return false;
    }
    while (std::chrono::steady_clock::now() < m_tNextWriteTick) {
    }
    return true;
}

void CNetworkApiImp::SendHeartBeart() {
    CNetworkBaseMsg heartbeat(nullptr, 0, CNetworkBaseMsg::kHeartbeat, 0);
    heartbeat.StoreCheckSums();
    char bytes[CNetworkBaseMsg::kOverhead];
    heartbeat.WriteTo(bytes);
    Write(bytes);
}

void CNetworkApiImp::Write(BorrowedBytes bytes) {
    if (const CNetworkSession::Loss failure = m_pSession->Write(bytes)) {
        GiveUp(*failure);
    }
}

void CNetworkApiImp::client_conn_eventcb(bufferevent* /*connection*/, short events, void* transport) {
    if ((events & BEV_EVENT_ERROR) != 0) {
        const int error = errno;
        // Only a link that was made can be reset (after the server's own close, that reads as EPIPE). One that the
        // loop never saw made still delivers what it carried.
        if (!Self(transport).m_pSession && (error == ECONNRESET || error == EPIPE)) {
            Self(transport).OnConnected();
        }
        Self(transport).GiveUp(error);
    } else if ((events & BEV_EVENT_EOF) != 0) {
        Self(transport).GiveUp(CNetworkApiSpi::kClosedByPeer);
    } else if ((events & BEV_EVENT_CONNECTED) != 0) {
        Self(transport).OnConnected();
    }
}

void CNetworkApiImp::client_conn_readcb(evutil_socket_t /*socket*/, short /*what*/, void* transport) {
    Self(transport).ProcessReadData();
}

void CNetworkApiImp::client_process_time_cb(evutil_socket_t /*socket*/, short /*what*/, void* transport) {
    Self(transport).ProcessWriteData();
}

void CNetworkApiImp::client_retryconnect_time_cb(evutil_socket_t /*socket*/, short /*what*/, void* transport) {
    Self(transport).PollToTryConnect();
}

void CNetworkApiImp::client_checkconnection_time_cb(evutil_socket_t /*socket*/, short /*what*/, void* transport) {
    Self(transport).CheckConnection();
}

}  // namespace OMBRELAPI
