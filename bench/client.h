#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "ombrel/ombrelapi.h"
#include "support/stand_in_server.h"

namespace bench {

using Clock = std::chrono::steady_clock;

/// The shared library, logged in to a stand-in server and counting what it is given.
class CClient final : private OMBRELAPI::COmbrelSpi {
public:
    CClient() {
        char host[] = "127.0.0.1";
        Api->RegisterFront(host, m_Server.Port());
        Api->RegisterSpi(this);
        m_NetworkThread = std::jthread([this] { Api->Run(true); });
        Peer = m_Server.Accept();
        Peer.Send({.Id = 0xA002});
        AwaitCount(1);
    }

    ~CClient() { Api->Release(); }

    /// The callbacks so far.
    [[nodiscard]] long Count() const { return m_nCount.load(std::memory_order_acquire); }

    /// Spins, so that the wait itself adds nothing to a measured time.
    void AwaitCount(long count) const {
        const auto deadline = Clock::now() + standin::kPatience;
        while (Count() < count) {
            if (Clock::now() > deadline) {
                throw std::runtime_error("the library did not deliver everything");
            }
        }
    }

    [[nodiscard]] pid_t NetworkThreadId() const { return m_nThreadId; }

    OMBRELAPI::COmbrelApi* const Api = OMBRELAPI::COmbrelApi::CreateInfoQryApi();
    standin::CPeer Peer;

private:
    using RspInfo = OMBRELAPI::NT_RspInfoField;

    void OnFrontConnected() override { m_nThreadId = gettid(); }
    void OnRspUserLogin(OMBRELAPI::CTovrRspUserLoginField*, RspInfo*, int, bool) override { Publish(); }
    void OnRspQryOrder(OMBRELAPI::CTovrOrderField*, RspInfo*, int, bool) override { Publish(); }
    void OnRtnOrder(OMBRELAPI::CTovrOrderField* order) override { Tally(order->Text1); }
    void OnRtnEffectTradeDetail(OMBRELAPI::CTovrEffectTradeDetailField* trade) override { Tally(trade->Text2); }

    /// Pushes are counted out of the waiting thread's sight, until an answer ends the flood.
    void Tally(const char* text) { m_nTally += text[0] != '\0' ? 1 : 0; }
    void Publish() { m_nCount.store(++m_nTally, std::memory_order_release); }

    standin::CStandInServer m_Server;
    pid_t m_nThreadId = 0;
    alignas(64) long m_nTally = 0;
    alignas(64) std::atomic<long> m_nCount = 0;
    std::jthread m_NetworkThread;
};

}  // namespace bench
