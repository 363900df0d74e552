#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <latch>
#include <thread>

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

/// The limit under which exactly `spare` more descriptors can be opened.
rlim_t LimitThatSpares(int spare) {
    std::vector<CDescriptor> taken(spare + 1);
    std::generate(taken.begin(), taken.end(), [] { return CDescriptor(dup(STDERR_FILENO)); });
    return taken.back().Get();
}

TEST_F(LifeCycle, WithoutDescriptorsRunFailsAndCanBeTriedAgain) {
    const long before = OpenDescriptors();
    rlimit plenty{};
    getrlimit(RLIMIT_NOFILE, &plenty);
    // A loop needs five. With fewer than two a sanitizer could not work.
    for (const int spare : {2, 3, 4}) {
        const rlimit scarce{LimitThatSpares(spare), plenty.rlim_max};
        setrlimit(RLIMIT_NOFILE, &scarce);
        const int result = Transport.Run();
        setrlimit(RLIMIT_NOFILE, &plenty);
        EXPECT_EQ(result, -4);
        EXPECT_EQ(Transport.Stop(), -1);
    }
    EXPECT_EQ(OpenDescriptors(), before);
    Connect();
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
