#include "transport/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "support/allocations.h"
#include "support/wire.h"
#include "transport/frame_cutter.h"

namespace standin {
namespace {

using namespace OMBRELAPI;
using Payloads = std::vector<Bytes>;

Bytes Written(CNetworkBaseMsg frame) {
    frame.StoreCheckSums();
    Bytes bytes(frame.WireSize(), '?');
    frame.WriteTo(bytes.data());
    return bytes;
}

/// The payloads of a stream that arrives `step` bytes at a time, then "bad" if it was refused.
Payloads Cut(std::string_view stream, std::size_t step) {
    Payloads payloads;
    CFrameCutter cutter;
    while (!stream.empty()) {
        const std::span<char> space = cutter.Space();
        const std::size_t size = stream.copy(space.data(), std::min(step, space.size()));
        if (size == 0) {
            return {"out of memory"};
        }
        cutter.Commit(size);
        stream.remove_prefix(size);

        CNetworkBaseMsg frame;
        CFrameCutter::Result result{};
        while ((result = cutter.Next(frame)) == CFrameCutter::Result::Frame) {
            payloads.emplace_back(frame.Payload().begin(), frame.Payload().end());
        }
        if (result == CFrameCutter::Result::BadFrame) {
            payloads.emplace_back("bad");
            break;
        }
    }
    return payloads;
}

TEST(Frame, IsWrittenAsTheFormatSays) {
    EXPECT_EQ(Written({nullptr, 10, 127, 0}), Heartbeat());
    EXPECT_EQ(Written({"AB", 2, 1, 3}), Bytes("Tmbq\x01\x03\x02\0\0\0\x9A"
                                              "AB\xB7",
                                              14));
    for (unsigned size = 0; size < 300; ++size) {
        const Bytes payload = Pattern(size);
        EXPECT_EQ(Written({payload.data(), size, 1, 0}), Frame(payload)) << size;
    }
}

TEST(FrameCutter, CutsTheSameFramesHoweverTheBytesAreSplit) {
    const Bytes stream = Frame("first") + Heartbeat() + Frame(Pattern(256)) + Frame("unfinished").substr(0, 21);
    for (std::size_t step = 1; step <= stream.size(); ++step) {
        EXPECT_EQ(Cut(stream, step), (Payloads{"first", "", Pattern(256)})) << step;
    }
}

TEST(FrameCutter, FindsAFaultAsEarlyAsTheBytesAllow) {
    const Bytes frame = Frame("payload");
    for (std::size_t offset = 0; offset < frame.size(); ++offset) {
        SCOPED_TRACE(offset);
        const std::size_t needed = offset < 4 ? 4 : offset < 11 ? 11 : frame.size();
        const Bytes stream = frame + Corrupt(frame, offset);
        EXPECT_EQ(Cut(stream.substr(0, frame.size() + needed - 1), 1000), (Payloads{"payload"}));
        EXPECT_EQ(Cut(stream.substr(0, frame.size() + needed), 1000), (Payloads{"payload", "bad"}));
    }
}

TEST(FrameCutter, DeliversAHugeFrameFromSmallReads) {
    const Bytes payload = Pattern(std::size_t{48} << 20);
    const Bytes next = Pattern(3000);  // starts in the huge frame's last read, and ends in a later one
    EXPECT_TRUE(Cut(Frame(payload) + Frame(next), 1460) == (Payloads{payload, next}));
}

TEST(FrameCutter, AllocatesForTheBytesThatCameNotForTheLengthClaimed) {
    const Bytes body = Pattern(100'000);
    const CAllocationLimit limit(1 << 20);
    for (const std::uint32_t claimed : {0x7FFFFFFFU, 0xFFFFFFF4U, 0xFFFFFFFFU}) {
        EXPECT_EQ(Cut(FrameHeader(claimed) + body, 4096), Payloads{});
    }
}

}  // namespace
}  // namespace standin
