#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dispatch/answer_cases.h"
#include "support/allocations.h"
#include "support/client.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

constexpr std::uint16_t kFirstLevelVolumes = 0xAB11;

std::vector<bool> ExpectedFlags(Form form, std::uint8_t flags) {
    switch (form) {
        case kPush: return {};
        case kWholeByte: return {flags != 0};
        case kTwoFlags: return {(flags & 2) != 0, (flags & 4) != 0};
        default: return {(flags & 1) != 0};
    }
}

/// A body whose texts are full, or end early with rubbish behind.
Bytes BodyFor(const AnswerCase& answer, unsigned seed) {
    Bytes body = Pattern(answer.BodySize, answer.Id + seed);
    std::replace_if(
        body.begin(), body.end(), [](char byte) { return byte % 16 == 0; }, '\0');
    if (answer.Id == kFirstLevelVolumes) {
        body.replace(40, 4, Pack(50)).replace(252, 4, Pack(50));
    }
    return body;
}

/// `body` is empty where a null record is due.
void ExpectCall(const Call& call, const AnswerCase& answer, const Message& message, const Bytes& body) {
    EXPECT_EQ(call.Name, answer.Callback);
    EXPECT_EQ(call.Flags, ExpectedFlags(answer.Shape, message.Flags));
    if (answer.Shape != kPush) {
        const Error failure = message.Failure.value_or(Error{});
        EXPECT_EQ(call.RequestId, message.RequestId);
        EXPECT_EQ(call.Failure.Id, failure.Id);
        EXPECT_EQ(call.Failure.Text, Text(failure.Text, 81));
    }
    if (answer.Shape == kTick) {
        EXPECT_EQ(call.TickType, answer.TickType);
        EXPECT_EQ(call.TickPointers.find('x') + 1, answer.TickType - '0');
        EXPECT_EQ(call.TickPointers.find('x'), call.TickPointers.rfind('x'));
    }
    ASSERT_EQ(call.Record.empty(), body.empty());
    if (!body.empty()) {
        EXPECT_EQ(call.RecordLayout->Packed(call.Record.data()).size(), answer.BodySize);
        EXPECT_EQ(call.Record, call.RecordLayout->Unpacked(call.RecordLayout->WithTextsCut(body)));
    }
}

class Answers : public testing::Test, protected CClient {
protected:
    Answers() { Connect(); }

    Call FeedOne(const Message& message) {
        std::vector<Call> calls = Feed(message);
        EXPECT_EQ(calls.size(), 1);
        return calls.at(0);
    }

    /// The names of the calls that a compound message causes, each with the first bytes of its record.
    std::vector<Bytes> FeedCompound(const Bytes& envelope) {
        std::vector<Bytes> seen;
        for (const Call& call : Feed(Frame(envelope))) {
            seen.push_back(call.Name + ' ' + call.Record.substr(0, call.Record.find('\0')));
        }
        return seen;
    }
};

TEST(EveryCallback, StandsInItsPlace) {
    EXPECT_EQ(PositionOf(&COmbrelSpi::OnFrontConnected), 1);
    EXPECT_EQ(PositionOf(&COmbrelSpi::OnFrontDisconnected), 2);
    int position = 2;
    std::string previous;
    for (const AnswerCase& answer : kAnswerCases) {
        position += std::exchange(previous, answer.Callback) != answer.Callback ? 1 : 0;
        EXPECT_EQ(answer.Position, position) << answer.Callback;
    }
    EXPECT_EQ(position, 329);
}

TEST_F(Answers, EveryIdReachesItsCallbackWithItsRecordAndFlags) {
    for (const AnswerCase& answer : kAnswerCases) {
        SCOPED_TRACE(answer.Callback);
        for (const std::uint8_t flags : {0x00, 0x01, 0x02, 0x04, 0x80}) {
            const Bytes body = BodyFor(answer, flags);
            Message message{.Id = answer.Id, .RequestId = -flags, .Flags = flags, .Body = body};
            if (flags == 0x02) {
                message.Failure = {17, "refused"};
                message.Body += "surplus";
            }
            const std::vector<Call> calls = Feed(flags == 0x04 ? message.Compressed() : message.Framed());
            ASSERT_EQ(calls.size(), 1);
            ExpectCall(calls[0], answer, message, body);
        }
    }
}

TEST_F(Answers, AnEmptyBodyIsANullRecordExceptForPushesAndTicks) {
    for (const AnswerCase& answer : kAnswerCases) {
        SCOPED_TRACE(answer.Callback);
        const Message message{.Id = answer.Id, .RequestId = 5, .Flags = 3, .Failure = {{9, "none"}}};
        const std::vector<Call> calls = Feed(message);
        const bool needsRecord = answer.Shape == kPush || (answer.Shape == kTick && answer.TickType != '0');
        ASSERT_EQ(calls.size(), needsRecord ? 0 : 1);
        if (!needsRecord) {
            ExpectCall(calls[0], answer, message, "");
        }
    }
}

TEST_F(Answers, FiftyIdsMayBeItems) {
    Message compound{.Id = 0xA000, .RequestId = 4, .Failure = {{3, "shared"}}};
    std::vector<const AnswerCase*> accepted;
    for (const AnswerCase& answer : kAnswerCases) {
        compound.Items.push_back({answer.Id, BodyFor(answer, 0) + "surplus"});
        if (answer.InCompounds == kItem) {
            accepted.push_back(&answer);
        }
    }
    for (const std::uint8_t flags : {1, 2}) {
        compound.Flags = flags;
        const std::vector<Call> calls = Feed(flags == 1 ? compound.Framed() : compound.Compressed());
        ASSERT_EQ(calls.size(), 50);
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ExpectCall(calls[i], *accepted.at(i), compound, BodyFor(*accepted[i], 0));
        }
    }
}

TEST_F(Answers, NoOtherIdReachesAnyone) {
    std::set<int> known;
    for (const AnswerCase& answer : kAnswerCases) {
        known.insert(answer.Id);
    }
    EXPECT_EQ(known.size(), 340);
    Bytes stream = Frame("") + Frame("", 1, 1) + Frame(Message{.Id = 0xAB91}.Envelope().substr(0, 17));
    for (int id = 0; id <= 0xFFFF; id += id < 0x9F00 || id > 0xB100 ? 0x55 : 1) {
        if (!known.contains(id)) {
            stream += Message{.Id = static_cast<std::uint16_t>(id), .Body = Pattern(64)}.Framed();
        }
    }
    EXPECT_TRUE(Feed(stream).empty());
}

TEST_F(Answers, AShortBodyGivesItsWholeMembersOrNothing) {
    const Call call = FeedOne({.Id = 0xA012, .Body = Bytes(13, 'a') + Bytes(30, 'b')});
    EXPECT_EQ(call.Record, Text(Bytes(12, 'a'), sizeof(CTovrOrderField)));
    EXPECT_TRUE(Feed({.Id = 0xA012, .Body = Bytes(12, 'a')}).empty());
    EXPECT_TRUE(Feed({.Id = 0xA018, .Body = Pattern(195)}).empty());
}

TEST_F(Answers, OneStrayByteAnywhereInATextIsFound) {
    // These two have texts of 9 to 81 bytes, and of fewer than 9.
    const std::pair<std::uint16_t, Layout> records[] = {{0xAB81, LayoutOf<CTovrOrderField>()},
                                                        {0xAE01, LayoutOf<CTovrOptionOrderField>()}};
    for (const auto& [id, layout] : records) {
        const Bytes blank = layout.Packed(Bytes(layout.Size, '\0').data());
        for (std::size_t offset = 0; offset < blank.size(); ++offset) {
            const Bytes body = Corrupt(blank, offset);
            ASSERT_EQ(FeedOne({.Id = id, .Body = body}).Record, layout.Unpacked(layout.WithTextsCut(body))) << offset;
        }
    }
}

TEST_F(Answers, AnErrorTextEndsAtItsFirstZeroOrAfter80Characters) {
    EXPECT_EQ(FeedOne({.Id = 0xAB93, .Failure = {{1, Bytes(255, 'e')}}}).Failure.Text, Text(Bytes(80, 'e'), 81));
    EXPECT_EQ(FeedOne({.Id = 0xAB93, .Failure = {{1, Bytes("ab\0cd", 5)}}}).Failure.Text, Text("ab", 81));
}

TEST_F(Answers, FirstLevelVolumesKeepTheirCountsAndOnlyTheCountedEntries) {
    const Bytes entries = Pattern(200);
    const auto side = [&](int count, std::size_t kept) {
        return Pack(0.5, count) + Text(entries.substr(0, 4 * kept), 200);
    };
    const Bytes head = Text("1code", 32);
    for (const auto& [count, kept] : {std::pair{-5, 0}, {0, 0}, {3, 3}, {60, 50}}) {
        const Call call = FeedOne({.Id = kFirstLevelVolumes, .Body = head + side(count, 50) + side(count + 1, 50)});
        EXPECT_EQ(call.RecordLayout->Packed(call.Record.data()),
                  head + side(count, kept) + side(count + 1, count < 0 ? 0 : kept + 1));
    }
}

TEST_F(Answers, ItemsThatFailAreSkippedAndOneThatOverrunsEndsTheMessage) {
    const Item order{0xAB81, Text("order", 13)};
    const Item trade{0xAB82, Text("trade", 280)};
    const std::vector<Bytes> both = {"OnRtnOrder order", "OnRtnTrade trade"};
    for (const Item& dud :
         {Item{0xAAA1, ""}, Item{0xAB81, "short"}, Item{0xABCC, Pattern(195)}, Item{0x1234, "other"}}) {
        EXPECT_EQ(FeedCompound(Message{.Id = 0xA000, .Items = {order, dud, trade}}.Envelope()), both) << dud.Id;
    }

    Bytes envelope = Message{.Id = 0xA000, .Items = {order, trade, order}}.Envelope();
    envelope.replace(14, 4, Pack(13 + 279));
    EXPECT_EQ(FeedCompound(envelope), std::vector<Bytes>{"OnRtnOrder order"});
    EXPECT_TRUE(FeedCompound(Message{.Id = 0xA000, .Body = order.Body}.Envelope()).empty());
}

TEST_F(Answers, AWellCompressedAnswerIsNotLost) {
    const Message description{.Id = 0xAA10, .Body = Text("1short", 10'040)};
    ASSERT_GT(description.Envelope().size(), Lz4(description.Envelope()).size() * 50 + 128);
    EXPECT_EQ(Feed(description.Compressed()).size(), 1);
    EXPECT_TRUE(Feed(Frame(Pattern(100), 1, 1)).empty());
}

TEST_F(Answers, AnyCompressFlagButZeroMeansLz4) {
    for (const std::uint8_t flag : {2, 0x80}) {
        EXPECT_EQ(Feed(Frame(Lz4(Message{.Id = 0xA012}.Envelope()), 1, flag)).size(), 1) << +flag;
    }
}

TEST(PlainMessages, AreDeliveredWithoutAllocating) {
    struct : COmbrelSpi {
        void OnRtnOrder(CTovrOrderField* /*order*/) override {
            Allocations.at(Count++) = AllocationsOfThisThread();
            if (Count == Allocations.size()) {
                Done.Put(true);
            }
        }
        std::array<long, 4> Allocations{};
        std::size_t Count = 0;
        CMailbox<bool> Done;
    } spi;
    CClient client;
    client.Api->RegisterSpi(&spi);
    auto loop = std::async(std::launch::async, [&client] { return client.Api->Run(true); });
    const Bytes whole = Message{.Id = 0xAB81, .Body = Pattern(559)}.Framed();
    CPeer peer = client.Server.Accept();
    peer.Send(whole + Message{.Id = 0xAB81, .Body = Pattern(100)}.Framed() +
              Message{.Id = 0xA000, .Items = {{0xAB81, Pattern(559)}}}.Framed() + whole);
    spi.Done.Next();
    client.Api->Release();
    EXPECT_EQ(loop.get(), 0);
    EXPECT_EQ(spi.Allocations.front(), spi.Allocations.back());
}

}  // namespace
}  // namespace standin
