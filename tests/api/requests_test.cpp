#include <gtest/gtest.h>

#include "api/request_cases.h"
#include "support/client.h"

namespace standin {
namespace {

constexpr std::uint16_t kLogin = 0xA001;
constexpr std::uint16_t kLogout = 0xA003;

/// Calls the request with a record that is all zero, if it takes one.
int InvokeBlank(const RequestCase& request, COmbrelExtendedApi* api) {
    Bytes record(request.RecordLayout != nullptr ? request.RecordLayout().Size : 0, '\0');
    return request.Invoke(api, record.data(), 1);
}

/// A record whose texts are full to the last byte or have rubbish behind their end, and the body that it must give.
std::pair<Bytes, Bytes> RecordAndBody(const RequestCase& request, int round) {
    Layout layout = request.RecordLayout();
    Bytes record = Pattern(layout.Size, request.Id);
    for (const Layout::Member& member : layout.Members) {
        if (member.IsText && round == 1) {
            record[member.Offset + member.Width / 2] = '\0';
        }
    }
    if (request.Id == 0xA007 || request.Id == 0xAA01) {  // passwords have tests of their own
        record[layout.Members[request.Id == 0xA007 ? 4 : 1].Offset] = '\0';
    }
    if (request.Id == 0xAB14) {  // Char7 does not travel
        layout.Members.erase(layout.Members.begin() + 6);
    }
    return {record, layout.WithTextsCut(layout.Packed(record.data()))};
}

TEST(EveryRequest, StandsInItsPlace) {
    EXPECT_EQ(PositionOf(&COmbrelApi::Release), 1);
    EXPECT_EQ(PositionOf(&COmbrelApi::Run), 2);
    EXPECT_EQ(PositionOf(&COmbrelApi::RegisterFront), 3);
    EXPECT_EQ(PositionOf(&COmbrelApi::RegisterSpi), 4);
    int position = 4;
    for (const RequestCase& request : kRequestCases) {
        EXPECT_EQ(request.Position, ++position);
    }
    EXPECT_EQ(position, 295);
}

TEST(EveryRequest, SendsItsIdAndItsBody) {
    CClient client;
    client.LogIn();
    for (const RequestCase& request : kRequestCases) {
        SCOPED_TRACE(testing::Message() << std::hex << request.Id);
        client.Peer.Send(Heartbeat());
        for (int round = 0; round < 2 && request.Id != kLogin; ++round) {
            Message expected{.Id = request.Id, .RequestId = -request.Position};
            Bytes record;
            if (request.RecordLayout != nullptr) {
                std::tie(record, expected.Body) = RecordAndBody(request, round);
            } else if (request.ListText != nullptr) {
                expected.RequestId = 0;
                expected.Body = Pack(static_cast<int>(Bytes(request.ListText).size())) + Text(request.ListText, 15360);
            }
            const Bytes original = record;
            ASSERT_EQ(request.Invoke(client.Api, record.data(), -request.Position), 0);
            EXPECT_EQ(client.Peer.ReadPayload(), expected.Envelope());
            EXPECT_EQ(expected.Body.size(), request.BodySize);
            EXPECT_EQ(record, original);
        }
    }
}

TEST(EveryRequest, LeavesOnlyWhenItMay) {
    CClient client;
    for (const RequestCase& request : kRequestCases) {
        EXPECT_EQ(InvokeBlank(request, client.Api), -1) << "without a link: " << request.Position;
    }

    client.Connect();
    for (const RequestCase& request : kRequestCases) {
        const bool needsNoLogin = request.Id == kLogin || request.Id == kLogout || request.ListText != nullptr;
        ASSERT_EQ(InvokeBlank(request, client.Api), needsNoLogin ? 0 : -1) << "without a login: " << request.Position;
        if (needsNoLogin) {
            EXPECT_EQ(client.Peer.ReadRequest().Id, request.Id);
        }
    }

    client.Feed({.Id = 0xA002});
    for (const RequestCase& request : kRequestCases) {
        if (request.RecordLayout != nullptr) {
            EXPECT_EQ(request.Invoke(client.Api, nullptr, 1), -1) << "without a record: " << request.Position;
        }
    }

    client.Stop();
    for (const RequestCase& request : kRequestCases) {
        EXPECT_EQ(InvokeBlank(request, client.Api), -1) << "after the loop: " << request.Position;
    }
    EXPECT_EQ(client.Peer.ReadPayload(), std::nullopt);
    EXPECT_TRUE(client.Calls.Empty());
}

}  // namespace
}  // namespace standin
