#include <cerrno>
#include <csignal>

#include "support/system_calls.h"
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
    Transport.RegisterAddress("127.0.0.1", other.Port() + 65536);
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

/// While the network thread is held in a callback, the peer sends one more frame and dies. It is a write that meets the
/// broken link, with that frame still in the socket: from the backlog if there is one, else straight from the queue.
class DeadPeer : public CTransportTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(DeadPeer, CostsTheLinkButNeitherItsLastFrameNorTheProcess) {
    ASSERT_NE(std::signal(SIGPIPE, SIG_DFL), SIG_ERR);
    CPeer peer = Connect();
    Send("first");
    Send(Bytes(GetParam(), 'x'));
    Send("second");
    EXPECT_EQ(peer.ReadPayload(), "first");
    Hold(peer);

    peer.Send(Frame("last words"));
    peer.Finish();
    peer.Reset();
    Send("too late");
    Resume();

    ASSERT_EQ(Events.Next(), "1:last words");
    EXPECT_EQ(Events.Next(), Lost(EPIPE));
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_TRUE(Events.Empty());
    EXPECT_EQ(std::signal(SIGPIPE, SIG_DFL), SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(WithBacklogOf, DeadPeer, testing::Values(0, 32 << 20));

}  // namespace
}  // namespace standin
