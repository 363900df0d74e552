// Measures the library on loopback, each figure beside the limit that a bare socket sets in the same run.

#include <lz4.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <future>
#include <numeric>
#include <string_view>
#include <vector>

#include "client.h"
#include "support/process.h"
#include "support/sample_records.h"

namespace bench {
namespace {

using namespace OMBRELAPI;
using namespace standin;

// The size of a run. Rounds must be at least 1 for Median, IdleSeconds at least 1 as a divisor,
// and Requests a multiple of 8, since RequestRate waits for exactly that many requests: 400'000 is
// 50'000 from each of 8 threads.
struct Effort {
    int Rounds;
    int FloodRepeats;
    int RoundTrips;
    int Requests;
    int IdleSeconds;
};
constexpr Effort kFull{9, 500, 2000, 400'000, 4};
constexpr Effort kBrief{1, 20, 100, 8'000, 1};

constexpr int kOrdersInAFlood = 2000;
constexpr int kCompoundsInAFlood = 100;
constexpr int kItemsInACompound = 100;
constexpr int kItemsInAFlood = kCompoundsInAFlood * kItemsInACompound;
// A frame adds 12 bytes around its payload, the envelope takes 18 and the query's body 205, which
// makes 235. RequestRate counts requests by these bytes alone, so a change to the wire format has
// to reach this sum.
constexpr std::size_t kRequestFrameSize = 12 + 18 + 205;
// The inflated size of one compound: 18 + 4 + 100 * (4 + 90) = 9422 bytes. BareInflationRate holds
// the output of LZ4 against it.
constexpr std::size_t kCompoundSize = 18 + 4 + kItemsInACompound * (4 + 90);
constexpr std::size_t kReadSize = std::size_t{256} * 1024;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Sorts a copy, so the caller's figures keep their order. Nine values give the one at index 4, an
// even number the upper of the middle two; an empty vector is not allowed.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The client publishes its count on this answer, so it serves both as the reply to a query and as
// the end mark of a flood.
Bytes OrderAnswer() { return Message{.Id = 0xA012, .Body = SampleBody<CTovrOrderField>(0)}.Framed(); }

Bytes OrderFlood() {
    Bytes flood;
    for (int i = 0; i < kOrdersInAFlood; ++i) {
        flood += Message{.Id = 0xAB81, .Body = SampleBody<CTovrOrderField>(i)}.Framed();
    }
    return flood;
}

// What LZ4 costs depends on how much the items have in common, so both ends are measured.

/// Differs from its neighbours in its last number only.
Bytes LikeItem(int serial) { return SampleBody<CTovrEffectTradeDetailField>(0).replace(86, 4, Pack(serial)); }

/// Differs from its neighbours in every member. The limit for these is LZ4, not the socket.
Bytes UnlikeItem(int serial) { return SampleBody<CTovrEffectTradeDetailField>(serial); }

Bytes CompoundFlood(Bytes (*makeItem)(int serial)) {
    Bytes flood;
    for (int i = 0; i < kCompoundsInAFlood; ++i) {
        Message compound{.Id = 0xA000};
        for (int item = 0; item < kItemsInACompound; ++item) {
            compound.Items.push_back({0xAA90, makeItem(i * kItemsInACompound + item)});
        }
        flood += compound.Compressed();
    }
    return flood;
}

void SendRepeatedly(CPeer& peer, const Bytes& bytes, int repeats) {
    for (int i = 0; i < repeats; ++i) {
        peer.Send(bytes);
    }
}

/// One read, which gives one byte at least.
std::size_t Receive(int socket, void* buffer, std::size_t size) {
    const ssize_t received = recv(socket, buffer, std::min(kReadSize, size), 0);
    // recv gives 0 when the other end has closed and -1 on an error. Both must stop here, before
    // the result turns into an unsigned size.
    if (received <= 0) {
        throw std::runtime_error("the link ended early");
    }
    return received;
}

/// Receives `size` bytes, and adds them up modulo 256.
std::size_t Drain(int socket, std::size_t size) {
    std::vector<std::uint8_t> buffer(kReadSize);
    std::uint8_t sum = 0;
    while (size > 0) {
        const std::size_t received = Receive(socket, buffer.data(), size);
        for (std::size_t i = 0; i < received; ++i) {
            sum += buffer[i];
        }
        size -= received;
    }
    return sum;
}

/// Receives `size` bytes of frames and inflates each, unchecked. Gives the number of bytes that came of them.
std::size_t DrainInflating(int socket, std::size_t size) {
    // Room for a full read behind the unfinished frame that the last pass left over. That frame
    // has to stay below kReadSize.
    std::vector<char> buffer(2 * kReadSize);
    std::vector<char> envelope(kReadSize);
    std::size_t held = 0;
    std::size_t inflated = 0;
    while (size > 0) {
        const std::size_t received = Receive(socket, buffer.data() + held, size);
        size -= received;
        held += received;
        const char* frame = buffer.data();
        // The body sets `length`, and the step uses it to move past one whole frame. A break skips
        // the step, so `frame` and `held` still describe the unfinished frame, which then moves to
        // the front for the next read.
        for (int length = 0; held >= 12; frame += length + 12, held -= length + 12) {
            std::memcpy(&length, frame + 6, sizeof length);
            if (held < length + 12U) {
                break;
            }
            // The payload starts at offset 11, behind the header, and one byte follows it. LZ4
            // gives the inflated size, or a negative number for malformed input, which would upset
            // the total that BareFloodTime compares.
            inflated += LZ4_decompress_safe(frame + 11, envelope.data(), length, static_cast<int>(envelope.size()));
        }
        std::memmove(buffer.data(), frame, held);
    }
    return inflated;
}

/// The seconds that `drain` takes over the floods on a bare socket. It must come to `expected`.
double BareFloodTime(const Bytes& flood, int repeats, std::size_t (*drain)(int, std::size_t), std::size_t expected) {
    CStandInServer server;
    const CPeer client = server.Connect();
    CPeer peer = server.Accept();
    const auto start = Clock::now();
    // The drain needs a thread of its own: with nobody reading, the sender would block once the
    // socket's buffers are full.
    auto found = std::async(std::launch::async, drain, client.Socket(), flood.size() * repeats);
    SendRepeatedly(peer, flood, repeats);
    // Waits for the last byte, so the time covers delivery and not just sending. It also rethrows
    // what the drain threw.
    if (found.get() != expected) {
        throw std::runtime_error("the bare socket received other bytes");
    }
    return SecondsSince(start);
}

/// Messages a second.
double BareFloodRate(const Bytes& flood, int repeats) {
    // Only the low 8 bits matter, so neither unsigned wrapping nor the sign of char disturbs the
    // sum: a byte of 0xFF may add 4294967295, and modulo 256 that is still 255.
    const std::uint8_t sum = std::accumulate(flood.begin(), flood.end(), 0U) * repeats;
    return kOrdersInAFlood * repeats / BareFloodTime(flood, repeats, Drain, sum);
}

/// Items a second.
double BareInflationRate(const Bytes& flood, int repeats) {
    const std::size_t inflated = kCompoundSize * kCompoundsInAFlood * repeats;
    return kItemsInAFlood * repeats / BareFloodTime(flood, repeats, DrainInflating, inflated);
}

/// Records a second.
double FloodRate(CClient& client, const Bytes& flood, long records, int repeats) {
    const Bytes end = OrderAnswer();
    // Pushes raise a tally that the client publishes with the closing answer, hence the extra 1:
    // 500 floods of 2000 orders raise the count by 1'000'001. A record whose text is empty would
    // not be tallied, and the wait would end in an exception.
    const long expected = client.Count() + records * repeats + 1;
    const auto start = Clock::now();
    SendRepeatedly(client.Peer, flood, repeats);
    client.Peer.Send(end);
    client.AwaitCount(expected);
    return static_cast<double>(records * repeats) / SecondsSince(start);
}

/// The median time of `roundTrip` in microseconds, while `peer` answers each request.
template <class RoundTrip>
double TimeRoundTrips(CPeer& peer, int count, RoundTrip roundTrip) {
    auto server = std::async(std::launch::async, [&peer, count, answer = OrderAnswer()] {
        for (int i = 0; i < count; ++i) {
            peer.ReadPayload();
            peer.Send(answer);
        }
    });
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        // Lets the other threads fall asleep, as they do between an application's requests.
        std::this_thread::sleep_for(std::chrono::microseconds(20));
        const auto start = Clock::now();
        roundTrip();
        times.push_back(SecondsSince(start) * 1e6);
    }
    server.get();
    return Median(times);
}

double LibraryRoundTrip(int count) {
    CClient client;
    CTovrQryOrderField query{};
    return TimeRoundTrips(client.Peer, count, [&] {
        // Read before the request goes out; afterwards the answer might already be counted, and
        // the wait would be for one more that never comes.
        const long expected = client.Count() + 1;
        client.Api->ReqQryOrder(&query, 1);
        client.AwaitCount(expected);
    });
}

/// The caller wakes a second thread, which sends the request and receives the answer.
double BareRoundTrip(int count) {
    CStandInServer server;
    CPeer client = server.Connect();
    CPeer peer = server.Accept();
    const CDescriptor wake(eventfd(0, 0));
    std::atomic<bool> answered = false;
    // Declared last, so that it is joined before the sockets, the eventfd and the flag that it
    // refers to are gone.
    const std::jthread relay([&] {
        const Bytes request = Message{.Id = 0xA011, .Body = Bytes(205, '\0')}.Framed();
        Bytes answer = OrderAnswer();
        for (int i = 0; i < count; ++i) {
            eventfd_t value = 0;
            eventfd_read(wake.Get(), &value);
            client.Send(request);
            recv(client.Socket(), answer.data(), answer.size(), MSG_WAITALL);
            answered = true;
        }
    });
    return TimeRoundTrips(peer, count, [&] {
        // Must come before the wake-up: cleared afterwards, it could wipe out the answer of this
        // round, and the loop below would spin forever.
        answered = false;
        eventfd_write(wake.Get(), 1);
        while (!answered) {
        }
    });
}

/// Requests a second, until the server has them.
double RequestRate(int threadCount, int requests) {
    CClient client;
    const auto start = Clock::now();
    std::vector<std::jthread> threads(threadCount);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            CTovrQryOrderField query{};
            for (int i = 0; i < requests / threadCount; ++i) {
                client.Api->ReqQryOrder(&query, i);
            }
        });
    }
    // Reads while the threads still send; 400'000 requests are 94'000'000 bytes. The clock stops
    // when the last of them has arrived, not when the calls have returned.
    Drain(client.Peer.Socket(), kRequestFrameSize * requests);
    return requests / SecondsSince(start);
}

/// How often a second the network thread wakes while the two ends only exchange heartbeats.
double IdleWakeUps(CClient& client, int seconds) {
    const std::string status = "/proc/self/task/" + std::to_string(client.NetworkThreadId()) + "/status";
    // The kernel raises this number when the thread gives up the processor to wait, so the
    // increase counts its waits. The thread's id is known by now, as the client's constructor
    // returns after the login answer.
    const long before = StatusValue(status, "voluntary_ctxt_switches");
    for (int i = 0; i < seconds; ++i) {
        client.Peer.Send(Heartbeat());
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    return static_cast<double>(StatusValue(status, "voluntary_ctxt_switches") - before) / seconds;
}

void PrintRow(const char* work, const std::vector<double>& library, const std::vector<double>& limit,
              const char* target) {
    std::printf("%-42s %9.2f %9.2f %7.2f   %s\n", work, Median(library), Median(limit), Median(library) / Median(limit),
                target);
}

void ReportFloods(const Effort& effort) {
    // The floods are built before the idle memory is read, so their size is in all three memory
    // figures.
    const Bytes orders = OrderFlood();
    const Bytes likeCompounds = CompoundFlood(LikeItem);
    const Bytes unlikeCompounds = CompoundFlood(UnlikeItem);
    CClient client;
    const double wakeUps = IdleWakeUps(client, effort.IdleSeconds);
    const long idleKiB = ResidentKiB();

    std::vector<double> bare;
    std::vector<double> pushes;
    std::vector<double> likeItems;
    std::vector<double> bareInflation;
    std::vector<double> unlikeItems;
    long firstKiB = 0;
    // Library and bare socket take turns within a round, so a change in the machine's speed
    // touches both sides of a ratio.
    for (int round = 0; round < effort.Rounds; ++round) {
        bare.push_back(BareFloodRate(orders, effort.FloodRepeats) / 1e6);
        pushes.push_back(FloodRate(client, orders, kOrdersInAFlood, effort.FloodRepeats) / 1e6);
        likeItems.push_back(FloodRate(client, likeCompounds, kItemsInAFlood, effort.FloodRepeats) / 1e6);
        bareInflation.push_back(BareInflationRate(unlikeCompounds, effort.FloodRepeats) / 1e6);
        unlikeItems.push_back(FloodRate(client, unlikeCompounds, kItemsInAFlood, effort.FloodRepeats) / 1e6);
        firstKiB = round == 0 ? ResidentKiB() : firstKiB;
    }
    std::printf("Idle: %.1f wake-ups a second (target: 5 or fewer)\n", wakeUps);
    std::printf("Resident memory: %ld KiB idle, %ld KiB after the first flood, %ld KiB after the last\n\n", idleKiB,
                firstKiB, ResidentKiB());
    std::printf("%-42s %9s %9s %7s   %s\n", "Medians", "library", "limit", "ratio", "target");
    PrintRow("Pushed orders, millions a second", pushes, bare, "0.9 or more");
    // Set against orders in frames of their own, while one compound frame brings 100 items, so a
    // ratio above 1 is possible.
    PrintRow("Like compound items, millions a second", likeItems, bare, "5 or more");
    PrintRow("Unlike compound items, millions a second", unlikeItems, bareInflation,
             "0.6 or more (the limit inflates too)");
}

void ReportRequests(const Effort& effort) {
    std::vector<double> bare;
    std::vector<double> library;
    std::vector<double> oneThread;
    std::vector<double> eightThreads;
    for (int round = 0; round < effort.Rounds; ++round) {
        bare.push_back(BareRoundTrip(effort.RoundTrips));
        library.push_back(LibraryRoundTrip(effort.RoundTrips));
        oneThread.push_back(RequestRate(1, effort.Requests) / 1e6);
        eightThreads.push_back(RequestRate(8, effort.Requests) / 1e6);
    }
    PrintRow("Round trip, microseconds", library, bare, "1.25 or less");
    std::printf("\nRequests, millions a second: %.2f from 1 thread, %.2f from 8\n", Median(oneThread),
                Median(eightThreads));
}

}  // namespace
}  // namespace bench

// The exit status tells whether the run went through, not whether the targets were met, which are
// merely printed.
int main(int argc, char** argv) {
    const bench::Effort& effort = argc > 1 && std::string_view(argv[1]) == "--brief" ? bench::kBrief : bench::kFull;
    try {
        bench::ReportFloods(effort);
        bench::ReportRequests(effort);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench: %s\n", error.what());
        return 1;
    }
}
