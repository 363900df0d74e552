#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <future>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/system_calls.h"
#include "transport/scope_exit.h"
#include "transport/transport_fixture.h"

namespace standin {
namespace {

using Link = CTransportTest;
using Mode = CStandInServer::Mode;

TEST_F(Link, ReportsEachLossOnceWithItsOwnReasonAndGoesRoundTheFronts) {
    InCallback = [](const std::string& /*event*/) { errno = EAGAIN; };
    CStandInServer other;
    Transport.RegisterAddress(nullptr, other.Port());
    Transport.RegisterAddress("", other.Port());
    Transport.RegisterAddress("127.0.0.1", other.Port() - 65536);
    Register(Server);
    Register(Server);
    Register(other);
    Start();

    AcceptOn(Server).Close();
    EXPECT_EQ(Events.Next(), Lost(0));
    AcceptOn(other).Reset();
    EXPECT_EQ(Events.Next(), Lost(ECONNRESET));
    AcceptOn(Server).Send(Frame("unfinished").substr(0, 15));
    EXPECT_EQ(Events.Next(), Lost(0));

    CPeer peer = AcceptOn(other);
    peer.Send(Frame("fresh"));
    EXPECT_EQ(Events.Next(), "1:fresh");
}

TEST_F(Link, ABadFrameIsALossThatStartsNoAttempt) {
    CStandInServer other;
    Register(Server);
    Register(other);
    CPeer peer = Connect();
    peer.Send(Frame("good") + Corrupt(Frame("bad"), 12) + Frame("lost"));
    EXPECT_EQ(Events.Next(), "1:good");
    EXPECT_EQ(Events.Next(), Lost(EPROTO));
    EXPECT_EQ(peer.ReadFrame(), std::nullopt);
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_TRUE(Events.Empty());
    EXPECT_FALSE(other.HasCaller());
}

TEST_F(Link, AReleaseOnALossStartsNoAttempt) {
    InCallback = [this](const std::string& event) {
        if (event.starts_with("lost")) {
            Transport.Release();
        }
    };
    CStandInServer other;
    Register(Server);
    Register(other);
    Connect().Close();
    EXPECT_EQ(Events.Next(), Lost(0));
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_FALSE(other.HasCaller());
}

TEST_F(Link, ALoneFrontIsNotTriedAgainAtOnce) {
    Connect().Close();
    EXPECT_EQ(Events.Next(), Lost(0));
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_FALSE(Server.HasCaller());
}

TEST_F(Link, TheRetryTimerMovesPastFrontsThatFailWithoutAReport) {
    SetTimers(1, kNever);
    const CStandInServer refusing(Mode::Refusing);
    Register(refusing);
    const CStandInServer named;
    Transport.RegisterAddress("localhost", named.Port());
    Start();
    Register(Server);
    AcceptOn(Server).Send(Corrupt(Frame("bad"), 0));
    EXPECT_EQ(Events.Next(), Lost(EPROTO));
    AcceptOn(Server);
    EXPECT_FALSE(named.HasCaller());
}

/// Each transport first tries a front that must lead nowhere, and a retry tick later the one that was meant.
TEST_F(Link, DialsAFrontOnlyWhereItsTextCannotMeanAnythingElse) {
    constexpr in_addr_t kHost = INADDR_LOOPBACK + 7;  // 127.0.0.8, as each host text below could be read
    const CStandInServer decoy(Mode::Accepting, kHost);
    CStandInServer meant(Mode::Accepting, kHost);
    const int port = decoy.Port();
    const std::pair<const char*, int> doubtful[] = {
        {"127.000.000.010", port},
        {"127.0.0.010", port},
        {"0x7f.0.0.8", port},
        {"2130706440", port},
        {"127.8", port},
        {"127.0.8", port},
        {"127.0.0.8 x", port},
        {"127.0.0.8", port + 65536},
        {"127.0.0.8", port + 131072},
    };
    std::array<OMBRELAPI::CNetworkApiImp, std::extent_v<decltype(doubtful)>> transports;
    std::vector<std::future<int>> runs;
    const OMBRELAPI::CScopeExit stopRuns([&] {
        for (std::size_t i = 0; i < runs.size(); ++i) {
            while (runs[i].wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
                transports[i].Stop();
            }
        }
    });
    for (std::size_t i = 0; i < transports.size(); ++i) {
        transports[i].SetConfigParams("Tmbq", 1, 10, 1024, kNever);
        transports[i].RegisterAddress(doubtful[i].first, doubtful[i].second);
        transports[i].RegisterAddress("127.0.0.8", meant.Port());
        runs.push_back(std::async(std::launch::async, [&transport = transports[i]] { return transport.Run(); }));
    }
    for (OMBRELAPI::CNetworkApiImp& transport : transports) {
        AwaitUntil([&] { return transport.IsConnected(); });
    }
    ASSERT_FALSE(decoy.HasCaller());
    std::vector<CPeer> links;
    for (OMBRELAPI::CNetworkApiImp& transport : transports) {
        links.push_back(meant.Accept());
        // All come from one address: the one that the server sees, not the server's own.
        sockaddr_in caller{};
        socklen_t size = sizeof caller;
        getpeername(links.back().Socket(), reinterpret_cast<sockaddr*>(&caller), &size);
        EXPECT_EQ(transport.GetLocalAddress().s_addr, caller.sin_addr.s_addr);
    }
}

TEST_F(Link, AbandonsAnAttemptThatGetsNoAnswer) {
    SetTimers(2, 1);
    const CStandInServer mute(Mode::NeverAnswering);
    Register(mute);
    Connect();
}

TEST_F(Link, SendsHeartbeatsAndLastsOnlyWhileBytesArrive) {
    SetTimers(3, 1);
    CPeer peer = Connect();
    const Bytes trickle = Frame("one byte at a time");
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(peer.ReadFrame(), Heartbeat());
        peer.Send(trickle.substr(i, 1));
    }
    EXPECT_EQ(Events.Next(), Lost(-1));
    EXPECT_EQ(peer.ReadPayload(), std::nullopt);
}

/// The ticks of the check timer are counted by the heartbeats that they send. The time spent in `OnFrontConnected` is
/// not silence, and the link is given up at the first tick at which two whole seconds have passed since it returned.
TEST_F(Link, SilenceIsCountedInWholeSecondsFromTheEndOfOnFrontConnected) {
    SetTimers(2, 1);
    InCallback = [this](const std::string& event) {
        if (event == "connected") {
            Send("login");
            HoldUntilAQuarterPast(2);
        }
    };
    CPeer peer = Connect();
    int heartbeats = 0;
    int logins = 0;
    while (const auto frame = peer.ReadFrame()) {
        ++(*frame == Heartbeat() ? heartbeats : logins);
    }
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(heartbeats, 2);
    EXPECT_EQ(Events.Next(), Lost(-1));
}

/// An attempt is abandoned at the first tick at which two whole seconds have passed since it began, and the next front
/// is tried at once, not at the retry timer's next tick.
TEST_F(Link, AnAttemptIsAbandonedInWholeSecondsForTheNextFront) {
    SetTimers(2, 1);
    const CStandInServer mute(Mode::NeverAnswering);
    bool lost = false;
    CMailbox<std::time_t> seconds;  // of the loss, and of the next link
    InCallback = [&](const std::string& event) {
        if (event == Lost(0) || (event == "connected" && lost)) {
            lost = true;
            seconds.Put(Seconds());
        } else if (event == "connected") {
            Send("hello");
            HoldUntilAQuarterPast(4);  // long enough for the retry timer to tick afresh too: now, and every two seconds
        }
    };
    Register(Server);
    Register(mute);
    CPeer first = Connect();
    for (int heartbeats = 0; heartbeats < 2;) {  // as the hold ends, and a second later
        const auto frame = first.ReadFrame();
        ASSERT_TRUE(frame);
        heartbeats += *frame == Heartbeat() ? 1 : 0;
    }
    first.Close();  // so that the attempt on `mute` ends between two ticks of the retry timer
    EXPECT_EQ(Events.Next(), Lost(0));
    const CPeer second = AcceptOn(Server);
    const std::time_t lostAt = seconds.Next();
    EXPECT_EQ(seconds.Next() - lostAt, 2);
    EXPECT_EQ(StopAndWait(), 0);  // before `seconds` goes
}

/// The network thread is held while its attempt succeeds, and the server then sends and ends the link.
class UnseenLink : public CTransportTest, public testing::WithParamInterface<bool> {};

TEST_P(UnseenLink, StillDeliversWhatItCarriedAndReportsItsEnd) {
    const bool closesFirst = GetParam();
    CStandInServer late(Mode::NeverAnswering);
    Register(late);
    Register(Server);
    Start();
    FreezeForThreeSeconds();
    late.Accept();  // makes room in its backlog, and the kernel completes the attempt
    CPeer peer = late.Accept();
    for (int i = 0; i < 9; ++i) {
        peer.Send(Frame("push " + std::to_string(i)));
    }
    if (closesFirst) {
        peer.Finish();
    }
    peer.Reset();

    EXPECT_EQ(Events.Next(), "connected");
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Events.Next(), "1:push " + std::to_string(i));
    }
    EXPECT_EQ(Events.Next(), Lost(closesFirst ? 0 : ECONNRESET));
    AcceptOn(Server);  // at once: the retry timer never ticks here
}

INSTANTIATE_TEST_SUITE_P(Ending, UnseenLink, testing::Bool(), [](const testing::TestParamInfo<bool>& closesFirst) {
    return closesFirst.param ? "Closed" : "Reset";
});

TEST_F(Link, ASilentServerThatReadsNothingIsLostForSilence) {
    SetTimers(2, 1);
    const CPeer peer = Connect();
    EXPECT_EQ(Send(Bytes(32 << 20, 'x')), 0);  // its writes fail once the link has been given up
    EXPECT_EQ(Events.Next(), Lost(-1));
}

TEST_F(Link, AStepOfTheWallClockDecidesNothing) {
    SetTimers(4, 1);
    const CStandInServer mute(Mode::NeverAnswering);
    Register(Server);
    Register(mute);
    Start();
    CPeer peer = AcceptOn(Server);
    g_wallClockStep = 3600;
    EXPECT_EQ(peer.ReadFrame(), Heartbeat());
    g_wallClockStep = -3600;
    EXPECT_EQ(Events.Next(), Lost(-1));
    AwaitNetworkThreadAsleep();  // the attempt on `mute` has begun
    g_wallClockStep = -7200;
    AcceptOn(Server);
    g_wallClockStep = 0;
}

TEST_F(Link, BytesThatWaitAreNotSilence) {
    SetTimers(3, 1);
    CPeer peer = Connect();
    ASSERT_EQ(peer.ReadFrame(), Heartbeat());
    FreezeForThreeSeconds();
    peer.Send(Frame("push"));
    EXPECT_EQ(Events.Next(), "1:push");
    EXPECT_EQ(peer.ReadFrame(), Heartbeat());
    peer.Send(Frame("same link"));
    EXPECT_EQ(Events.Next(), "1:same link");
}

TEST_F(Link, AnAttemptThatSucceededMeanwhileIsNotAbandoned) {
    SetTimers(3, 1);
    CStandInServer late(Mode::NeverAnswering);
    Register(late);
    Start();
    FreezeForThreeSeconds();
    late.Accept();  // makes room in its backlog, and the kernel completes the attempt
    CPeer peer = late.Accept();
    peer.Send(Frame("push"));
    EXPECT_EQ(Events.Next(), "connected");
    EXPECT_EQ(Events.Next(), "1:push");
}

TEST_F(Link, ASlowCallbackIsNotSilence) {
    SetTimers(4, 1);
    InCallback = [this](const std::string& event) {
        if (event == "1:slow") {
            std::this_thread::sleep_for(std::chrono::seconds(4));
            Send("done");
        }
    };
    CPeer peer = Connect();
    peer.Send(Frame("slow"));
    EXPECT_EQ(peer.ReadPayload(), "done");
    EXPECT_EQ(peer.ReadFrame(), Heartbeat());
}

/// While the network thread is held in a callback, the peer sends its last frames and dies, with an orderly close first
/// or not. A write meets the broken link with those frames still in the socket: from the backlog if there is one, else
/// straight from the queue. That write's error is not what ended the link, and from then on no request is taken.
struct Death {
    std::size_t Backlog;
    bool ClosesFirst;
    bool SendsABadFrame;
    int Reason;
};

std::string NameOf(const Death& death) {
    return std::string(death.ClosesFirst ? "Closed" : "Reset") + (death.Backlog > 0 ? "WithBacklog" : "") +
           (death.SendsABadFrame ? "AfterABadFrame" : "");
}

void PrintTo(const Death& death, std::ostream* out) { *out << NameOf(death); }

class DeadPeer : public CTransportTest, public testing::WithParamInterface<Death> {
protected:
    std::vector<int> Replies;  ///< The network thread's, until the loss is reported; it outlasts the loop.
};

TEST_P(DeadPeer, CostsTheLinkButNeitherItsLastFramesNorTheProcess) {
    constexpr int kLastFrames = 50;
    InCallback = [&](const std::string& event) {
        if (event.starts_with("1:last")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Replies.push_back(Send("reply"));
            EXPECT_EQ(Transport.IsConnected(), Replies.back() == 0);
        }
    };
    ASSERT_NE(std::signal(SIGPIPE, SIG_DFL), SIG_ERR);
    CPeer peer = Connect();
    Send("first");
    Send(Bytes(GetParam().Backlog, 'x'));
    Send("second");
    EXPECT_EQ(peer.ReadPayload(), "first");
    Hold(peer);

    Bytes last;
    for (int i = 0; i < kLastFrames; ++i) {
        last += Frame("last " + std::to_string(i));
    }
    peer.Send(GetParam().SendsABadFrame ? last + Corrupt(Frame("bad"), 12) : last);
    if (GetParam().ClosesFirst) {
        peer.Finish();
    }
    peer.Reset();
    Send("too late");
    Resume();

    for (int i = 0; i < kLastFrames; ++i) {
        ASSERT_EQ(Events.Next(), "1:last " + std::to_string(i));
    }
    EXPECT_EQ(Events.Next(), Lost(GetParam().Reason));
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_TRUE(Events.Empty());
    EXPECT_EQ(std::signal(SIGPIPE, SIG_DFL), SIG_DFL);
    EXPECT_TRUE(std::is_sorted(Replies.rbegin(), Replies.rend())) << "a request was taken after one was refused";
    EXPECT_EQ(Replies.back(), -1);
}

INSTANTIATE_TEST_SUITE_P(Dying, DeadPeer,
                         testing::Values(Death{0, true, false, 0}, Death{32 << 20, true, false, 0},
                                         Death{0, false, false, ECONNRESET}, Death{32 << 20, false, false, ECONNRESET},
                                         Death{0, true, true, EPROTO}, Death{0, false, true, EPROTO}),
                         [](const testing::TestParamInfo<Death>& death) { return NameOf(death.param); });

/// A thread that sends without pause keeps the queue's lock busy while the link ends. Once it has seen the link gone,
/// none of its requests may be taken: the queue closes before the link is said to be gone.
TEST(Races, NoRequestIsTakenOnceItsSenderHasSeenTheLinkGone) {
    const Bytes payload = "request";
    const OMBRELAPI::CNetworkBaseMsg frame(payload.data(), payload.size(), 1, 0);
    int takenAfterwards = 0;
    for (int round = 0; round < 300; ++round) {
        CStandInServer server;
        OMBRELAPI::CNetworkApiImp transport;
        transport.SetConfigParams("Tmbq", 3600, 10, 1024, 3600);  // no timer fires
        transport.RegisterAddress("127.0.0.1", server.Port());
        auto run = std::async(std::launch::async, [&] { return transport.Run(); });
        const OMBRELAPI::CScopeExit stopRun([&] {
            while (run.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
                transport.Stop();
            }
        });
        CPeer peer = server.Accept();
        AwaitUntil([&] { return transport.IsConnected(); });
        std::atomic<bool> sending = false;
        std::atomic<bool> done = false;
        std::jthread sender([&](const std::stop_token& ended) {
            for (int afterwards = 0; afterwards < 1000 && !ended.stop_requested();) {
                const bool connected = transport.IsConnected();
                const int result = transport.SendAMsg(&frame);
                sending = true;
                if (!connected) {
                    ++afterwards;
                    takenAfterwards += result == 0 ? 1 : 0;
                }
            }
            done = true;
        });
        AwaitUntil([&] { return sending.load(); });
        round % 2 == 0 ? peer.Close() : peer.Reset();
        AwaitUntil([&] { return done.load(); });
    }
    EXPECT_EQ(takenAfterwards, 0);
}

}  // namespace
}  // namespace standin
