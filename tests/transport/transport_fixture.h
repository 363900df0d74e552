#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "support/mailbox.h"
#include "support/process.h"
#include "transport/network_api_imp.h"

namespace standin {

/// A transport whose callbacks become lines of text in `Events`.
class CTransportTest : public testing::Test, private OMBRELAPI::CNetworkApiSpi {
protected:
    /// No timer of this length fires during a test.
    static constexpr int kNever = 3600;

    CTransportTest() {
        Transport.RegisterSpi(this);
        SetTimers(kNever, kNever);
    }

    void TearDown() override {
        if (m_Result.valid()) {
            EXPECT_EQ(StopAndWait(), 0);
        }
    }

    void SetTimers(int timeout, int checkInterval) {
        Transport.SetConfigParams("Tmbq", timeout, 10, 1024, checkInterval);
    }
    void Register(const CStandInServer& server) { Transport.RegisterAddress("127.0.0.1", server.Port()); }

    void Start() {
        m_Result = std::async(std::launch::async, [this] {
            m_NetworkThread.Put(gettid());
            return Transport.Run();
        });
    }

    CPeer AcceptOn(CStandInServer& server) {
        CPeer peer = server.Accept();
        EXPECT_EQ(Events.Next(), "connected");
        return peer;
    }

    /// Runs the transport with `Server` as a front, and gives the server's end of the link.
    CPeer Connect() {
        Register(Server);
        Start();
        return AcceptOn(Server);
    }

    /// Keeps the network thread in a callback until `Resume`. It has frames left over then, so it will write before it
    /// reads again.
    void Hold(CPeer& peer) {
        Bytes burst = Frame("hold");
        for (int i = 0; i < 20; ++i) {
            burst += Heartbeat();
        }
        peer.Send(burst);
        EXPECT_EQ(Events.Next(), "1:hold");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // longer than a pass may deliver
    }
    void Resume() { m_Resume.Put(true); }

    /// Returns when the network thread waits, in its loop or for a lock, and gives its id.
    pid_t AwaitNetworkThreadAsleep() {
        if (m_nNetworkThread == 0) {
            m_nNetworkThread = m_NetworkThread.Next();
        }
        AwaitUntil([thread = m_nNetworkThread] { return IsAsleep(thread); });
        return m_nNetworkThread;
    }

    /// Returns when the network thread has begun to stand still. As after SIGSTOP, its wait is cut short and its timers
    /// will come first.
    void FreezeForThreeSeconds() {
        static std::atomic<bool> frozen;
        frozen = false;
        std::signal(SIGUSR1, [](int) {
            if (!frozen.exchange(true)) {
                sleep(3);
            }
        });
        const pid_t thread = AwaitNetworkThreadAsleep();
        // ThreadSanitizer can lose a signal for a thread that has only just started.
        AwaitUntil([=] { return tgkill(getpid(), thread, SIGUSR1) == 0 && frozen; });
    }

    /// Whole seconds of the clock by which the transport times silence and attempts.
    static std::time_t Seconds() {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    /// For a callback: holds the network thread for `seconds` at least, and then until a quarter past the next whole
    /// second. Timers that have missed a tick by more than their period tick from then on a quarter past each second,
    /// the first time when the loop next wakes; so the callback should make it wake at once.
    static void HoldUntilAQuarterPast(int seconds) {
        const std::chrono::seconds next(Seconds() + seconds + 1);
        std::this_thread::sleep_until(std::chrono::steady_clock::time_point(next + std::chrono::milliseconds(250)));
    }

    int StopAndWait() {
        do {
            Transport.Stop();
        } while (m_Result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
        return m_Result.get();
    }

    int Send(const Bytes& payload) {
        const OMBRELAPI::CNetworkBaseMsg frame(payload.data(), payload.size(), 1, 0);
        return Transport.SendAMsg(&frame);
    }

    static std::string Lost(int reason) { return "lost " + std::to_string(reason); }

    CStandInServer Server;
    OMBRELAPI::CNetworkApiImp Transport;
    CMailbox<std::string> Events;
    /// Runs inside each callback, after the event was posted.
    std::function<void(const std::string& event)> InCallback;

private:
    void Note(const std::string& event) {
        Events.Put(event);
        if (event == "1:hold") {
            m_Resume.Next();
        }
        if (InCallback) {
            InCallback(event);
        }
    }

    void OnFrontConnected() override {
        EXPECT_TRUE(Transport.IsConnected());
        EXPECT_EQ(Transport.GetLocalAddress().s_addr, htonl(INADDR_LOOPBACK));
        Note("connected");
    }

    void OnFrontDisconnected(int reason) override {
        EXPECT_FALSE(Transport.IsConnected());
        EXPECT_EQ(Transport.GetSocketID(), -1);
        EXPECT_EQ(Transport.GetLocalAddress().s_addr, INADDR_ANY);
        Note(Lost(reason));
    }

    void OnReciveAMsg(OMBRELAPI::CNetworkBaseMsg* frame) override {
        Note(std::to_string(frame->MsgType) + ':' + Bytes(frame->Payload().begin(), frame->Payload().end()));
    }

    CMailbox<pid_t> m_NetworkThread;
    pid_t m_nNetworkThread = 0;
    CMailbox<bool> m_Resume;
    std::future<int> m_Result;
};

}  // namespace standin
