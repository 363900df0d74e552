/*
 * Checks the encoding and decoding of the records in two ways. The EveryRecord tests loop over
 * AllCodecs and derive the expected bytes from each record's layout, so they need no knowledge of
 * single types apart from two exceptions, which WireLayout and ExpectDecoding handle. The Records
 * tests then spell out the bytes of a few chosen records by hand, independently of those layouts.
 */
#include "records/records.h"

#include <gtest/gtest.h>

#include <set>
#include <typeinfo>

#include "records/all_records.h"
#include "support/allocations.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

constexpr char kUntouched = '\0';

// Works only while Name holds the typeid name of the record type, since that string is all that is
// left of the type.
template <class Record>
bool Is(const Codec& codec) {
    return codec.Name == typeid(Record).name();
}

/// The members that travel.
Layout WireLayout(const Codec& codec) {
    Layout layout = codec.Memory;
    if (Is<CPelxaQryAShareTradingSuspensionField>(codec)) {
        // Index 6 counts from 0 and is the char that the suspension test below sets to '7'. Only
        // the copy changes, so the layout in memory keeps it.
        layout.Members.erase(layout.Members.begin() + 6);
    }
    return layout;
}

// A failed encode leaves pos at 0 and so gives empty bytes, which no expectation here matches.
template <class Record>
Bytes Encoded(const Record& record) {
    Bytes bytes(1024, '\0');
    int pos = 0;
    CPelxaDataFieldStreamer::To_Stream(bytes.data(), static_cast<int>(bytes.size()), &record, pos);
    return bytes.substr(0, pos);
}

TEST(EveryRecord, IsATypeOfItsOwn) {
    std::set<std::string> names;
    for (const Codec& codec : AllCodecs()) {
        names.insert(codec.Name);
    }
    // A type listed twice would collapse in the set and lower the count. The number has to follow
    // when records are added or removed.
    EXPECT_EQ(names.size(), 583);
}

TEST(EveryRecord, EncodesItsMembersBackToBackOrNotAtAll) {
    for (const Codec& codec : AllCodecs()) {
        SCOPED_TRACE(codec.Name);
        const Bytes record = Pattern(codec.Memory.Size);
        // One byte more than the record needs, to show that the encoder stops at its end.
        const Bytes blank(codec.WireSize + 1, kUntouched);
        Bytes buffer = blank;
        // One byte too few must not lead to a partial record, and -1 must not pass for a huge
        // unsigned size. Starting pos at 7 shows that a failure resets it.
        for (const int tooSmall : {codec.WireSize - 1, -1}) {
            int pos = 7;
            EXPECT_FALSE(codec.Encode(buffer.data(), tooSmall, record.data(), pos));
            EXPECT_EQ(pos, 0);
            EXPECT_EQ(buffer, blank);
        }
        int pos = 0;
        EXPECT_FALSE(codec.Encode(nullptr, codec.WireSize, record.data(), pos));
        EXPECT_TRUE(codec.Encode(buffer.data(), codec.WireSize, record.data(), pos));
        EXPECT_EQ(pos, codec.WireSize);
        EXPECT_EQ(buffer, WireLayout(codec).Packed(record.data()) + kUntouched);
    }
}

/// Decodes `length` bytes, of which whole members make up the first `whole`.
void ExpectDecoding(const Codec& codec, int length, int whole) {
    SCOPED_TRACE(length);
    // This record is refused unless its 196 bytes are there, so no shorter input yields a member.
    if (Is<CPelxaTradingAccountField>(codec) && length < 196) {
        whole = 0;
    }
    const Bytes body = Pattern(length);
    const std::vector<char> exact(body.begin(), body.end());
    Bytes record(codec.Memory.Size, '?');
    int pos = 7;
    // Taken after the buffers are built, so that only an allocation inside Decode can change the
    // count.
    const long allocations = AllocationsOfThisThread();
    const bool decoded = codec.Decode(exact.data(), length, record.data(), pos);
    EXPECT_EQ(AllocationsOfThisThread(), allocations);
    EXPECT_EQ(decoded, whole > 0);
    EXPECT_EQ(pos, whole);
    // Members that were not reached, and padding, must still hold the '?' they were filled with.
    EXPECT_EQ(record, WireLayout(codec).Unpacked(body.substr(0, whole), '?'));
}

TEST(EveryRecord, DecodesTheMembersThatFitWhole) {
    for (const Codec& codec : AllCodecs()) {
        SCOPED_TRACE(codec.Name);
        int start = 0;
        for (const Layout::Member& member : WireLayout(codec).Members) {
            const int end = start + static_cast<int>(member.Width);
            ExpectDecoding(codec, start, start);
            // Cuts the member after its first byte and before its last. With members of 1 and 31
            // bytes, lengths 2 and 31 must both stop at 1. A single byte cannot be cut.
            if (member.Width > 1) {
                ExpectDecoding(codec, start + 1, start);
                ExpectDecoding(codec, end - 1, start);
            }
            start = end;
        }
        // By now start is the sum of the widths, so this also checks WireSize against the layout.
        ExpectDecoding(codec, start, codec.WireSize);
        ExpectDecoding(codec, start + 10, codec.WireSize);
    }
}

TEST(Records, LeaveTheirPaddingBehind) {
    EXPECT_EQ(Encoded(CPelxaQryRspInfoField{'x', 0x01020304, "no"}), "x\x04\x03\x02\x01" + Text("no", 81));
    // The explicit 34 is needed because of the zeros: 8 + 8 + 2 + 4 * 4 bytes.
    EXPECT_EQ(Encoded(CPelxaQueueingOrderField{'1', "AB", 1.5, -2, 'a', 'b', 1, 2, 3, 0x41424344}),
              Text("1AB", 32) + Bytes("\0\0\0\0\0\0\xF8\x3F"
                                      "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                                      "ab\x01\0\0\0\x02\0\0\0\x03\0\0\0DCBA",
                                      34));
}

TEST(Records, TradingSuspensionQueryKeepsChar7OffTheWire) {
    const CPelxaQryAShareTradingSuspensionField query{'1', "code", "a", "b", "c", "d", '7', 8, 9};
    EXPECT_EQ(Encoded(query),
              Text("1code", 32) + Text("a", 9) + Text("b", 9) + Text("c", 9) + Text("d", 9) + Pack(8, 9));
}

TEST(Records, FirstLevelVolumesTravelWholeWhateverTheirCounts) {
    // The counts say 1 and 0 while the arrays hold two values and one, yet both arrays must travel
    // at their full 200 bytes.
    const CPelxaFirstLevelVolumesField volumes{'1', "code", 0.5, 1, {11, 12}, 0.25, 0, {21}};
    EXPECT_EQ(Encoded(volumes),
              Text("1code", 32) + Pack(0.5, 1) + Text(Pack(11, 12), 200) + Pack(0.25, 0) + Text(Pack(21), 200));
}

TEST(Records, TradingAccountDecodesAllOrNothing) {
    const Bytes body = Text("account", 196);
    CPelxaTradingAccountField account{};
    int pos = 0;
    EXPECT_FALSE(CPelxaDataFieldStreamer::From_Stream(body.data(), 195, &account, pos));
    EXPECT_FALSE(CPelxaDataFieldStreamer::From_Stream(nullptr, 196, &account, pos));
    EXPECT_STREQ(account.Text1, "");
    EXPECT_TRUE(CPelxaDataFieldStreamer::From_Stream(body.data(), 196, &account, pos));
    EXPECT_STREQ(account.Text1, "account");
}

}  // namespace
}  // namespace standin
