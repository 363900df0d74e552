#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <random>
#include <thread>

#include "support/client.h"
#include "support/process.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

constexpr int kThreads = 8;

/// Threads that send numbered requests, each until it has had `limit` accepted or this object goes. They use the
/// logout, which needs no login and pause now and then to leave the server some time.
class CSenders {
public:
    CSenders(COmbrelApi* api, int limit) {
        for (int thread = 0; thread < kThreads; ++thread) {
            m_Threads.emplace_back([=](const std::stop_token& stop) {
                CTovrUserLogoutField record{{static_cast<char>('0' + thread)}};
                for (int number = 0; number < limit && !stop.stop_requested();) {
                    const bool sent = api->ReqUserLogout(&record, number) == 0;
                    number += sent ? 1 : 0;
                    if (!sent || number % 16 == 0) {
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    }
                }
            });
        }
    }

private:
    std::vector<std::jthread> m_Threads;
};

/// Checks that each thread's requests come in order and never twice.
class CLedger {
public:
    /// Returns how many of that thread's requests were lost just before this one.
    int Enter(const Message& request) {
        int& next = m_Next.at(request.Body.at(0) - '0');
        EXPECT_GE(request.RequestId, next);
        return request.RequestId - std::exchange(next, request.RequestId + 1);
    }

private:
    std::array<int, kThreads> m_Next{};
};

TEST(Stress, OnASteadyLinkEveryRequestArrivesOnceAndInOrder) {
    constexpr int kEach = 20'000;
    CClient client;
    client.Connect();
    const CSenders senders(client.Api, kEach);
    CLedger ledger;
    for (int i = 0; i < kThreads * kEach; ++i) {
        ASSERT_EQ(ledger.Enter(client.Peer.ReadRequest()), 0);
        if (i % 1000 == 0) {
            client.Peer.Send(Heartbeat());
        }
    }
    client.Stop();
    EXPECT_EQ(client.Peer.ReadPayload(), std::nullopt);
}

TEST(Stress, LinksComeAndGoWhileThreadsKeepSending) {
    constexpr int kLinks = 2002;
    constexpr int kWarmedUp = 200;
    CClient client;
    // Between two links neither end holds a buffer whose size depends on timing. The figure is 0 under a sanitizer,
    // whose own leak checker judges then.
    std::atomic<std::size_t> heapWithoutLink = 0;
    client.InCallback = [&](const Call& call) {
        if (call.Name == "OnFrontDisconnected") {
            heapWithoutLink = HeapInUse();
        }
    };
    CStandInServer second;
    RegisterFront(client.Api, second);
    client.Connect();
    const CSenders senders(client.Api, INT32_MAX);

    std::minstd_rand random(1);
    const Bytes push = Message{.Id = 0xAB81, .Body = Pattern(559)}.Framed();
    CLedger ledger;
    long descriptors = 0;
    std::size_t heap = 0;
    for (int link = 1; link <= kLinks; ++link) {
        // Reading checks each frame, so a torn one would be found; so would the tail of one on a new link.
        for (auto requests = random() % 20; requests > 0; --requests) {
            ledger.Enter(client.Peer.ReadRequest());
        }
        const bool corrupt = link % 700 == 0;
        client.Peer.Send(corrupt ? Corrupt(push, random() % push.size()) : push.substr(0, random() % push.size()));
        if (!corrupt) {
            random() % 2 == 0 ? client.Peer.Close() : client.Peer.Reset();
        }

        const Call loss = client.Calls.Next();
        ASSERT_EQ(loss.Name, "OnFrontDisconnected");
        const int reason = loss.RequestId;
        ASSERT_TRUE(corrupt ? reason == EPROTO : reason == 0 || reason == ECONNRESET || reason == EPIPE) << reason;
        client.Peer = (link % 2 == 1 ? second : client.Server).Accept();
        ASSERT_EQ(client.Calls.Next().Name, "OnFrontConnected");

        if (link == kWarmedUp) {
            descriptors = OpenDescriptors();
            heap = heapWithoutLink;
        }
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_LE(heapWithoutLink, heap + 32 * 1024);  // less than the smallest allocation for each link
    client.Stop();
}

TEST(Stress, ReleaseRacesWithRunRequestsAndCallbacks) {
    const Bytes pushes = Message{.Id = 0xA000, .Items = std::vector<Item>(50, {0xAB81, Pattern(559)})}.Framed();
    std::minstd_rand random(2);
    const long descriptors = OpenDescriptors();
    for (int round = 0; round < 200; ++round) {
        CClient client;
        std::atomic<bool> ended = false;
        client.InCallback = [&](const Call& call) {
            EXPECT_FALSE(ended);
            EXPECT_NE(call.Name, "OnFrontDisconnected");
            if (round % 2 == 0 && call.Name == "OnRtnOrder") {
                client.Api->Release();
            }
        };
        const CSenders senders(client.Api, 1000);
        auto loop = std::async(std::launch::async, [&] {
            const int result = client.Api->Run(true);
            ended = true;
            return result;
        });
        if (round % 4 != 3) {
            client.Peer = client.Server.Accept();
            client.Peer.Send(pushes);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 500));
        }
        // A release before the run began does nothing, so it is repeated, which also races it with the teardown.
        while (!ended) {
            client.Api->Release();
            std::this_thread::yield();
        }
        EXPECT_EQ(loop.get(), 0);
        CTovrUserLogoutField record{};
        EXPECT_EQ(client.Api->ReqUserLogout(&record, 0), -1);
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

}  // namespace
}  // namespace standin
