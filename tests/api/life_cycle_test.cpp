#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/client.h"
#include "support/process.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

TEST(ApiObject, HasAVersionAndNoKeyBuiltIn) {
    EXPECT_STREQ(COmbrelApi::GetApiVersion(), "2.6.6_20240711.10:43:00");
    EXPECT_STREQ(EncryptKey, "");
    EXPECT_NE(dynamic_cast<COmbrelExtendedApi*>(static_cast<COmbrelApi*>(NewApi())), nullptr);
}

TEST(ApiObject, RunsOnceAndIgnoresAnEarlierRelease) {
    CClient client;
    client.Api->Release();
    client.Connect();
    EXPECT_EQ(client.Api->Run(true), -3);
    EXPECT_EQ(client.Api->Run(false), 0);
    client.Stop();
    EXPECT_EQ(client.Api->Run(true), -3);
}

TEST(ApiObject, WithoutDescriptorsEitherRunFailsAndCanBeTriedAgain) {
    CClient client;
    {
        const CDescriptorLimit limit(4);  // a loop needs five
        EXPECT_EQ(client.Api->Run(false), -4);
        EXPECT_EQ(client.Api->Run(true), -4);
    }
    client.Connect();
}

TEST(ApiObject, ReleaseStraightAfterADetachedRunEndsIt) {
    const CStandInServer mute(CStandInServer::Mode::NeverAnswering);
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    std::thread([] {}).join();  // a sanitizer starts its own thread with the first one
    const auto before = threads();
    for (int i = 0; i < 200; ++i) {
        COmbrelApi* api = NewApi();
        RegisterFront(api, mute);
        ASSERT_EQ(api->Run(false), 0);
        api->Release();
    }
    AwaitUntil([&] { return threads() <= before; });
}

TEST(ApiObject, TakesRequestsAndReleaseFromInsideACallback) {
    CClient client;
    client.InCallback = [&client](const Call& /*call*/) {
        CTovrUserLogoutField logout{"user"};
        EXPECT_EQ(client.Api->ReqUserLogout(&logout, 3), 0);
        client.Api->Release();
    };
    EXPECT_EQ(client.Api->Run(true), 0);
    CPeer peer = client.Server.Accept();
    EXPECT_EQ(peer.ReadRequest().Body, Text("user", 16));
    EXPECT_EQ(peer.ReadPayload(), std::nullopt);
    EXPECT_EQ(client.Calls.Next().Name, "OnFrontConnected");
    EXPECT_TRUE(client.Calls.Empty());
}

TEST(ApiObject, KeepsItsFlagsWithTheLatestCallbackObjectEvenANullOne) {
    CClient client;
    client.Api->RegisterSpi(nullptr);
    ASSERT_EQ(client.Api->Run(false), 0);
    CPeer peer = client.Server.Accept();
    peer.Send(Message{.Id = 0xAB81, .Body = Pattern(559)}.Framed() + Message{.Id = 0xA002}.Framed());
    AwaitUntil([&] { return client.Api->SubscribeRtnOrder(1) == 0; });
    client.Api->Release();
    EXPECT_EQ(peer.ReadRequest().Id, 0xAB94);
    EXPECT_TRUE(client.Calls.Empty());
}

TEST(ApiObject, IsIndependentOfOthers) {
    CClient first;
    CClient second;
    first.LogIn();
    second.Connect();
    EXPECT_EQ(second.Api->SubscribeRtnOrder(2), -1);
    EXPECT_EQ(first.Api->SubscribeRtnOrder(1), 0);
    EXPECT_EQ(first.Peer.ReadRequest().RequestId, 1);

    first.Stop();
    EXPECT_EQ(second.Feed({.Id = 0xA002}).size(), 1);
    EXPECT_EQ(second.Api->SubscribeRtnOrder(2), 0);
    EXPECT_EQ(second.Peer.ReadRequest().RequestId, 2);
    EXPECT_TRUE(first.Calls.Empty());
}

TEST(ApiObject, GivesASilentServerFiveSeconds) {
    CClient client;
    const auto start = std::chrono::steady_clock::now();
    client.Connect();
    // A busy machine can make the heartbeats fewer and the time longer, but not the other way round.
    for (int heartbeats = 1; client.Peer.ReadFrame(); ++heartbeats) {
        ASSERT_LE(heartbeats, 5);
    }
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    const Call loss = client.Calls.Next();
    EXPECT_EQ(std::pair(loss.Name, loss.RequestId), std::pair(Bytes("OnFrontDisconnected"), -1));
}

/// Exits while the network thread is busy with messages that need the buffer pool.
void ExitUnderAFlood() {
    static COmbrelSpi spi;
    CStandInServer server;
    COmbrelApi* api = NewApi();
    RegisterFront(api, server);
    api->RegisterSpi(&spi);
    api->Run(false);
    CPeer peer = server.Accept();
    const Bytes frame = Message{.Id = 0xAB81, .Body = Pattern(20'000)}.Compressed();
    for (int i = 0; i < 1000; ++i) {
        peer.Send(frame);
    }
    std::exit(0);
}

TEST(ApiObjectDeathTest, TheProcessMayExitWhileTheLoopRuns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitUnderAFlood(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace standin
