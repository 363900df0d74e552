// Any stream, split anywhere: the cutter must find the frames that a plain reading of the whole stream finds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string_view>

#include "support/wire.h"
#include "transport/frame_cutter.h"

namespace {

using namespace standin;
using Result = OMBRELAPI::CFrameCutter::Result;

// What one reading of a stream found. An unfinished frame at the end shows up in neither member,
// so both readings may stop there and still be equal.
struct Outcome {
    std::vector<Bytes> Frames;
    bool Refused = false;

    bool operator==(const Outcome&) const = default;
};

/// Sound frames, bare headers that claim any length, and raw bytes, in any order.
Bytes MakeStream(FuzzedDataProvider& input) {
    Bytes stream;
    while (input.remaining_bytes() > 0) {
        const auto type = input.ConsumeIntegral<std::uint8_t>();
        switch (input.ConsumeIntegralInRange(0, 2)) {
            // `type / 128` makes the flag 1 for types from 128 on and 0 below: 200 gives 1, 127
            // gives 0.
            case 0: stream += Frame(input.ConsumeRandomLengthString(), type, type / 128); break;
            case 1: stream += FrameHeader(input.ConsumeIntegral<std::uint32_t>(), type); break;
            default: stream += input.ConsumeRandomLengthString();
        }
    }
    return stream;
}

Outcome ReadPlainly(Bytes rest) {
    Outcome outcome;
    while (rest.size() >= 4) {
        const auto type = Unpack<std::uint8_t>(rest, 4);
        const auto compressed = rest.size() > 5 ? Unpack<std::uint8_t>(rest, 5) : 0;
        const std::size_t length = rest.size() >= 11 ? Unpack<std::uint32_t>(rest, 6) : 0;
        const bool whole = rest.size() >= length + 12;
        // Rebuilds what should be there from the fields just read, as far as it can be judged.
        // With a length of 5, 17 bytes or more are compared as a frame, 11 to 16 by the header,
        // and 4 to 10 by their first four bytes.
        const Bytes expected = whole               ? Frame(rest.substr(11, length), type, compressed)
                               : rest.size() >= 11 ? FrameHeader(length, type, compressed)
                                                   : "Tmbq";
        outcome.Refused = !rest.starts_with(expected);
        if (outcome.Refused || !whole) {
            break;
        }
        outcome.Frames.push_back(expected);
        rest.erase(0, expected.size());
    }
    return outcome;
}

Outcome Cut(std::string_view rest, const std::vector<std::uint8_t>& steps) {
    Outcome outcome;
    OMBRELAPI::CFrameCutter cutter;
    for (std::size_t read = 0; !rest.empty() && !outcome.Refused; ++read) {
        // Steps of 1 to 256 bytes: the added 1 guarantees progress, and the copy relies on Space
        // having room for that many.
        const std::size_t size = rest.copy(cutter.Space().data(), 1 + steps[read % steps.size()]);
        cutter.Commit(size);
        rest.remove_prefix(size);

        OMBRELAPI::CNetworkBaseMsg frame;
        Result result = cutter.Next(frame);
        for (; result == Result::Frame; result = cutter.Next(frame)) {
            const Bytes payload(frame.Payload().begin(), frame.Payload().end());
            // Framed again from the parsed members, so that the comparison covers type, flag and
            // payload.
            outcome.Frames.push_back(Frame(payload, frame.MsgType, frame.CompressFlag));
        }
        outcome.Refused = result == Result::BadFrame;
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Empty input gives no steps, but then the stream is empty too, and Cut never divides by their
    // number.
    const auto steps = input.ConsumeBytes<std::uint8_t>(4);
    const Bytes stream = MakeStream(input);
    if (Cut(stream, steps) != ReadPlainly(stream)) {
        std::abort();
    }
    return 0;
}
