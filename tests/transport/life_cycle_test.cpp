#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <latch>
#include <stop_token>
#include <thread>

#include "api/terminal_report.h"
#include "support/process.h"
#include "transport/transport_fixture.h"

namespace standin {
namespace {

using namespace OMBRELAPI;
using LifeCycle = CTransportTest;

TEST_F(LifeCycle, RunsOnceAndIsNotConnectedAfterwards) {
    EXPECT_STREQ(CNetworkApi::GetApiVersion(), "1.0.0_20201104.13:26:00");
    EXPECT_EQ(Transport.Stop(), -1);
    EXPECT_EQ(Transport.GetSocketID(), -1);
    CPeer peer = Connect();
    EXPECT_EQ(Transport.Run(), -3);

    Send("farewell");
    EXPECT_EQ(Transport.Release(), 0);
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_EQ(peer.ReadPayload(), "farewell");
    EXPECT_EQ(peer.ReadPayload(), std::nullopt);

    EXPECT_FALSE(Transport.IsConnected());
    EXPECT_EQ(Transport.GetSocketID(), -1);
    EXPECT_EQ(Transport.Stop(), -1);
    EXPECT_EQ(Transport.Run(), -3);
    EXPECT_TRUE(Events.Empty());
}

TEST_F(LifeCycle, GivesTheThreadItsSignalMaskBack) {
    InCallback = [this](const std::string& /*event*/) { Transport.Stop(); };
    Register(Server);
    EXPECT_EQ(Transport.Run(), 0);
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_EQ(sigismember(&mask, SIGPIPE), 0);
}

TEST_F(LifeCycle, WithoutDescriptorsRunFailsAndCanBeTriedAgain) {
    const long before = OpenDescriptors();
    // A loop needs five. With fewer than two a sanitizer could not work.
    for (const int spare : {2, 3, 4}) {
        const CDescriptorLimit limit(spare);
        EXPECT_EQ(Transport.Run(), -4);
        EXPECT_EQ(Transport.RunDetached(), -4);
        EXPECT_EQ(Transport.Stop(), -1);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    Connect();
}

/// Eight transports start at once, and run until each has been refused or can be stopped.
void StartEightTogether(int port) {
    std::array<CNetworkApiImp, 8> transports;
    std::latch start(transports.size());
    std::vector<std::future<int>> runs;
    for (CNetworkApiImp& transport : transports) {
        transport.RegisterAddress("127.0.0.1", port);
        runs.push_back(std::async(std::launch::async, [&] {
            start.arrive_and_wait();
            return transport.Run();
        }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        while (runs[i].wait_for(std::chrono::microseconds(200)) != std::future_status::ready) {
            transports[i].Stop();
        }
        const int result = runs[i].get();
        EXPECT_TRUE(result == 0 || result == -4) << result;
    }
}

/// If they do not take turns, libevent warns or even ends this process. Logins take turns with them, for the socket of
/// their report.
TEST(Races, TransportsThatAreShortOfDescriptorsTakeTurns) {
    const CStandInServer mute(CStandInServer::Mode::NeverAnswering);
    StartEightTogether(mute.Port());  // a sanitizer needs descriptors of its own the first time
    testing::internal::CaptureStderr();
    const long before = OpenDescriptors();
    {
        const std::jthread logins([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                CPelxaReqUserLoginField login{};
                AddTerminalReport(login, [] { return in_addr{htonl(INADDR_LOOPBACK)}; });
            }
        });
        for (int round = 0; round < 600; ++round) {
            const CDescriptorLimit limit(8 + round % 24);
            StartEightTogether(mute.Port());
        }
    }
    EXPECT_EQ(OpenDescriptors(), before);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LifeCycle, AnAttemptWaitsForItsTurnToOpenASocket) {
    CStandInServer next;
    Register(Server);
    Register(next);
    Start();
    CPeer peer = AcceptOn(Server);
    {  // the loss starts an attempt on `next`, which waits while another opens descriptors
        const std::lock_guard turn(g_OpeningLock);
        peer.Close();
        EXPECT_EQ(Events.Next(), Lost(0));
        AwaitNetworkThreadAsleep();
        EXPECT_FALSE(next.HasCaller());
    }
    AcceptOn(next);
}

TEST_F(LifeCycle, AChildForkedDuringAnotherThreadsTurnCanRunALoop) {
    InCallback = [this](const std::string& /*event*/) { Transport.Stop(); };
    Register(Server);
    std::latch taken(1);
    std::latch forked(1);
    const std::jthread other([&] {
        std::unique_lock turn(g_OpeningLock);
        taken.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        turn.unlock();
        forked.wait();  // in the child a sanitizer would take a finished thread for a leak
    });
    taken.wait();
    const pid_t child = fork();
    if (child == 0) {
        alarm(kPatience.count());
        _exit(Transport.Run());
    }
    forked.count_down();
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
}

/// Two threads run one transport while this one stops it. Only the first `Stop` that is accepted is made.
void RaceRunsAndStop(int port) {
    CNetworkApiImp transport;
    transport.RegisterAddress("127.0.0.1", port);
    std::latch start(3);
    const auto run = [&] {
        start.arrive_and_wait();
        return transport.Run();
    };
    auto first = std::async(std::launch::async, run);
    auto second = std::async(std::launch::async, run);
    start.arrive_and_wait();
    while (transport.Stop() != 0) {
        std::this_thread::yield();
    }
    const auto [refused, ran] = std::minmax({first.get(), second.get()});
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(refused == -2 || refused == -3) << refused;
}

TEST(Races, OfTwoRunsOneWinsAndNoStopIsLost) {
    const CStandInServer mute(CStandInServer::Mode::NeverAnswering);
    const long before = OpenDescriptors();
    {
        std::vector<std::jthread> racers(4);
        for (std::jthread& racer : racers) {
            racer = std::jthread([&mute] {
                for (int i = 0; i < 100; ++i) {
                    RaceRunsAndStop(mute.Port());
                }
            });
        }
    }
    EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
}  // namespace standin
