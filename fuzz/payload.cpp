// Any payload in a frame with valid checksums: through inflation, the envelope and the compound walk to a callback
// object that reads all that it is given.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "dispatch/network_adapter.h"
#include "support/every_callback.h"
#include "transport/frame_cutter.h"

namespace {

using namespace OMBRELAPI;
using namespace standin;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

/// Every text is terminated with only zeros behind it, and so is the padding.
void CheckCall(const Call& call) {
    Require(call.Failure.Text.empty() || call.Failure.Text.back() == '\0');
    if (const Layout* layout = call.RecordLayout) {
        Require(call.Record == layout->Unpacked(layout->WithTextsCut(layout->Packed(call.Record.data()))));
    }
}

std::uint16_t MakeId(FuzzedDataProvider& input) { return input.ConsumeIntegralInRange(0xA000, 0xAFFF); }

/// Filled up with zeros, a short input reaches the end of the largest record.
Bytes MakeBody(FuzzedDataProvider& input) {
    const std::size_t zeros = input.ConsumeBool() ? input.ConsumeIntegralInRange(0, 11'000) : 0;
    return input.ConsumeRandomLengthString() + Bytes(zeros, '\0');
}

/// Raw bytes, or an envelope whose lengths are right, which chance alone would seldom make.
Bytes MakeEnvelope(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return input.ConsumeRemainingBytesAsString();
    }
    Message message{.Id = MakeId(input), .Flags = input.ConsumeIntegral<std::uint8_t>()};
    while (message.Id == 0xA000 && message.Items.size() < 8 && input.ConsumeBool()) {
        message.Items.push_back({MakeId(input), MakeBody(input)});
    }
    message.Body = MakeBody(input);
    return message.Envelope();
}

Bytes MakeFrame(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: return Frame(MakeEnvelope(input));
        case 1: return Frame(Lz4(MakeEnvelope(input)), 1, 1);
        default: return Frame(input.ConsumeRemainingBytesAsString(), 1, 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto spi = ListenToEveryCallback(CheckCall);
    static CFrameCutter cutter;

    FuzzedDataProvider input(data, size);
    const Bytes bytes = MakeFrame(input);
    const std::span<char> space = cutter.Space();
    cutter.Commit(bytes.copy(space.data(), space.size()));
    CNetworkBaseMsg frame;
    Require(cutter.Next(frame) == CFrameCutter::Result::Frame);

    // Moved to an array of its exact size, so that the sanitizer sees a read beyond the payload.
    const std::vector<char> payload(frame.Payload().begin(), frame.Payload().end());
    frame.Data = payload.data();

    std::atomic<bool> connected = true;
    std::atomic<bool> loggedIn = false;
    CReqNetworkApiSpi(spi.get(), &connected, &loggedIn).OnReciveAMsg(&frame);
    return 0;
}
