#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <thread>

#include "support/allocations.h"
#include "support/process.h"
#include "transport/transport_fixture.h"

namespace standin {
namespace {

using namespace OMBRELAPI;
using namespace std::chrono_literals;
using Traffic = CTransportTest;

TEST_F(Traffic, DeliversEveryFrameButHeartbeats) {
    CPeer peer = Connect();
    for (const char byte : Frame("one") + Heartbeat() + Frame("") + Frame("odd", 5)) {
        peer.Send({&byte, 1});
    }
    EXPECT_EQ(Events.Next(), "1:one");
    EXPECT_EQ(Events.Next(), "1:");
    EXPECT_EQ(Events.Next(), "5:odd");
}

TEST_F(Traffic, ALoneFrameLeavesWithoutATimerAlsoFromACallback) {
    InCallback = [this](const std::string& event) { Send("after " + event); };
    CPeer peer = Connect();
    EXPECT_EQ(peer.ReadFrame(), Frame("after connected"));
    Send("lone");
    EXPECT_EQ(peer.ReadFrame(), Frame("lone"));

    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    getsockopt(Transport.GetSocketID(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size);
    EXPECT_EQ(noDelay, 1);
}

TEST_F(Traffic, DropsFramesThatHaveNoLinkOrAreNotSound) {
    InCallback = [this](const std::string& event) { Send("after " + event); };
    CStandInServer other;
    Register(other);
    Register(Server);
    EXPECT_EQ(Send("before any link"), -1);
    Start();
    CPeer first = AcceptOn(other);
    EXPECT_EQ(first.ReadFrame(), Frame("after connected"));
    first.Finish();
    CPeer second = Server.Accept();
    EXPECT_EQ(second.ReadFrame(), Frame("after connected"));

    CNetworkBaseMsg foreign("x", 1, 1, 0);
    foreign.CheckData[0] = 'X';
    CNetworkBaseMsg hollow;
    hollow.DataLen = 5;
    EXPECT_EQ(Transport.SendAMsg(&foreign), 0);
    EXPECT_EQ(Transport.SendAMsg(&hollow), 0);
    Send("sound");
    EXPECT_EQ(second.ReadFrame(), Frame("sound"));
}

TEST_F(Traffic, KeepsWriteTicksSmallAndApart) {
    Transport.SetConfigParams("Tmbq", kNever, 50'000, 2, kNever);
    CPeer peer = Connect();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 7; ++i) {
        Send(std::to_string(i));
    }
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(peer.ReadPayload(), std::to_string(i));
        EXPECT_GE(std::chrono::steady_clock::now() - start, i / 2 * 50ms);
    }
}

TEST_F(Traffic, ABacklogArrivesWholeAndInOrder) {
    Transport.SetConfigParams("Tmbq", kNever, 10, 0, 1);
    CPeer peer = Connect();
    const Bytes filler = Pattern(5000);
    for (int i = 0; i < 3000; ++i) {
        Send(Pack(i) + filler);
    }
    peer.Send(Frame("still reading"));
    EXPECT_EQ(Events.Next(), "1:still reading");
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(peer.ReadPayload(), Pack(i) + filler);
    }
}

TEST_F(Traffic, SlowCallbacksLeaveATurnForHeartbeatsWritesAndStop) {
    SetTimers(kNever, 1);
    InCallback = [](const std::string& /*event*/) { std::this_thread::sleep_for(20ms); };
    CPeer peer = Connect();
    Bytes flood;
    for (int i = 0; i < 4000; ++i) {  // one read, and more work than the server has patience
        flood += Frame("");
    }
    peer.Send(flood + Frame("last"));
    EXPECT_EQ(Events.Next(), "1:");
    Send("request");
    EXPECT_EQ(peer.ReadPayload(), "request");
    EXPECT_EQ(peer.ReadFrame(), Heartbeat());
    EXPECT_EQ(StopAndWait(), 0);
    while (!Events.Empty()) {
        ASSERT_EQ(Events.Next(), "1:");
    }
}

TEST_F(Traffic, FramesLeftOverFromAPassNeedNoFurtherBytesAndOutlastAFailedWrite) {
    InCallback = [this](const std::string& event) {
        std::this_thread::sleep_for(2ms);
        if (event.starts_with("1:reply")) {
            Send("reply");
        }
    };
    CPeer peer = Connect();
    for (const Bytes payload : {"quiet", "reply"}) {
        Bytes burst;
        for (int i = 0; i < 50; ++i) {
            burst += Frame(payload + std::to_string(i));
        }
        peer.Send(burst);
        if (payload == "reply") {
            peer.Finish();
            peer.Reset();
        }
        for (int i = 0; i < 50; ++i) {
            ASSERT_EQ(Events.Next(), "1:" + payload + std::to_string(i));
        }
    }
    EXPECT_TRUE(Events.Next().starts_with("lost"));
    EXPECT_EQ(StopAndWait(), 0);
    EXPECT_TRUE(Events.Empty());
}

TEST_F(Traffic, NoMemoryToReceiveCostsOnlyTheLink) {
    CPeer peer = Connect();
    const Bytes huge = Frame(Pattern(4 << 20));
    const CAllocationLimit limit(1 << 20);
    peer.Send(huge);
    EXPECT_EQ(Events.Next(), Lost(ENOMEM));
}

TEST_F(Traffic, NoMemoryToQueueCostsOnlyTheLink) {
    const CPeer peer = Connect();
    const Bytes huge = Pattern(1 << 20);
    const CAllocationLimit limit(1 << 20);
    EXPECT_EQ(Send(huge), -1);
    EXPECT_EQ(Events.Next(), Lost(ENOMEM));
}

TEST_F(Traffic, ALossForMemoryDeliversWhatHadArrivedAndWaitsForNoMore) {
    InCallback = [](const std::string& /*event*/) { std::this_thread::sleep_for(1ms); };
    CPeer peer = Connect();
    const Bytes huge = Pattern(1 << 20);
    const Bytes more = Frame(Bytes(50'000, 'm'));
    Hold(peer);
    peer.Send(Frame("in the socket"));
    {
        const CAllocationLimit limit(1 << 20);
        EXPECT_EQ(Send(huge), -1);
    }
    Resume();
    for (int i = 0; peer.Send(more); ++i) {
        ASSERT_LT(i, 2000) << "the link outlasts more than the sockets can hold";
    }

    ASSERT_EQ(Events.Next(), "1:in the socket");
    std::string event = Events.Next();
    while (event.starts_with("1:m")) {
        event = Events.Next();
    }
    EXPECT_EQ(event, Lost(ENOMEM));
}

TEST_F(Traffic, ADrainedBurstGivesItsMemoryBackUnasked) {
    CPeer peer = Connect();
    const Bytes filler = Pattern(5000);
    const long before = ResidentKiB();
    const bool underASanitizer = HeapInUse() == 0;  // which holds on to what is freed
    for (int burst = 0; burst < 2; ++burst) {       // malloc would keep more of the second
        Hold(peer);
        for (int i = 0; i < 6000; ++i) {
            Send(filler);
        }
        Resume();
        for (int i = 0; i < 6000; ++i) {
            ASSERT_EQ(peer.ReadPayload(), filler);
        }
        AwaitUntil([&] { return underASanitizer || ResidentKiB() < before + 20 * 1024; });
    }
}

TEST_F(Traffic, AHugeFrameGivesItsMemoryBackOnceDelivered) {
    CPeer peer = Connect();
    const long before = ResidentKiB();
    if (HeapInUse() == 0) {
        GTEST_SKIP() << "a sanitizer holds on to what is freed";
    }
    peer.Send(Frame(Pattern(48 << 20)));
    EXPECT_EQ(Events.Next().size(), std::size_t{2 + (48 << 20)});
    peer.Send(Frame("after"));
    EXPECT_EQ(Events.Next(), "1:after");
    AwaitUntil([&] { return ResidentKiB() < before + 20 * 1024; });
}

TEST_F(Traffic, TheCheckTextCanBeChanged) {
    Transport.SetConfigParams("qbmT", kNever, 10, 1024, kNever);  // adds up like the default, so the sums stay
    CPeer peer = Connect();
    peer.Send(Frame("ours").replace(0, 4, "qbmT") + Frame("theirs"));
    EXPECT_EQ(Events.Next(), "1:ours");
    EXPECT_EQ(Events.Next(), Lost(EPROTO));
    EXPECT_EQ(StopAndWait(), 0);
    SetTimers(kNever, kNever);
}

}  // namespace
}  // namespace standin
