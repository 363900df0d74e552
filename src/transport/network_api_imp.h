#pragma once

#include <atomic>
#include <chrono>
#include <ctime>
#include <optional>

#include "transport/event_loop.h"
#include "transport/front_list.h"
#include "transport/network_api.h"
#include "transport/network_session.h"
#include "transport/write_queue.h"

namespace OMBRELAPI {

/// The transport: decides when to connect, to write, to send a heartbeat and to give a link up.
class CNetworkApiImp final : public CNetworkApi {
public:
    CNetworkApiImp();

    int Release() override { return Stop(); }
    int Run() override;
    int Stop() override { return m_Loop.Stop() ? 0 : -1; }
    void RegisterAddress(const char* host, int port) override { m_FrontList.Add(host, port); }
    void RegisterSpi(CNetworkApiSpi* spi) override { m_pNetworkSpi = spi != nullptr ? spi : &m_Nobody; }
    int SendAMsg(const CNetworkBaseMsg* msg) override;
    void SetConfigParams(const char* checkText, int timeoutSeconds, int writeIntervalMicroseconds,
                         unsigned int maxMessagesPerWrite, int checkIntervalSeconds) override;
    int GetSocketID() override { return m_nSocketID; }
    bool IsConnected() override { return ConnStatus == Status::Connected; }
    int RunDetached() override;
    in_addr GetLocalAddress() override { return {m_LocalAddress}; }

private:
    /// `Ending` is a link that has been given up and still delivers what had arrived: it takes no requests, and no
    /// attempt starts until its loss has been reported.
    enum class Status : char { Disconnected = '1', Connecting = '2', Connected = '3', Ending = '4' };

    static void client_conn_readcb(evutil_socket_t socket, short what, void* transport);
    static void client_conn_eventcb(bufferevent* connection, short events, void* transport);
    static void client_process_time_cb(evutil_socket_t socket, short what, void* transport);
    static void client_retryconnect_time_cb(evutil_socket_t socket, short what, void* transport);
    static void client_checkconnection_time_cb(evutil_socket_t socket, short what, void* transport);

    int OpenLoop();
    void CloseLoop();
    int RunOpenLoop();

    void TryConnect(bool reconnect);
    void PollToTryConnect() { TryConnect(false); }
    void OnConnected();
    void GiveUp(int reason);
    void OnDisconnected(int reason);
    void Close();
    void CheckConnection();

    void ProcessReadData();
    void ProcessWriteData();
    bool AwaitWriteTick();
    void Write(BorrowedBytes bytes);
    void SendHeartBeart();

    int TimeoutSeconds = 5;  ///< For an attempt and for silence; also the period of the retry timer.
    int WriteIntervalMicroseconds = 10;
    unsigned int MaxMessagesPerWrite = 1024;
    int CheckIntervalSeconds = 1;

    // Shared with other threads.
    CEventLoop m_Loop;
    CFrontList m_FrontList;
    CWriteQueue m_WriteQueue;
    CNetworkApiSpi m_Nobody;
    std::atomic<CNetworkApiSpi*> m_pNetworkSpi = &m_Nobody;
    std::atomic<Status> ConnStatus = Status::Disconnected;
    std::atomic<int> m_nSocketID = -1;
    std::atomic<in_addr_t> m_LocalAddress = INADDR_ANY;

    // The network thread's own, once `OpenLoop` has made the timers.
    EventHandle<event> m_pRetryTimer;
    EventHandle<event> m_pCheckTimer;
    EventHandle<bufferevent> m_pBufferEvent;    ///< While connecting.
    std::optional<CNetworkSession> m_pSession;  ///< While connected.
    std::time_t m_tConnectStart = 0;
    std::time_t m_tLastReceive = 0;
    std::chrono::steady_clock::time_point m_tNextWriteTick;
};

}  // namespace OMBRELAPI
