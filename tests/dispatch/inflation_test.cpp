#include "dispatch/inflation.h"

#include <gtest/gtest.h>

#include "support/allocations.h"
#include "support/wire.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

std::optional<Bytes> Inflated(const Bytes& block) {
    CInflation inflation;
    const auto bytes = inflation.Inflate(block);
    return bytes ? std::optional(Bytes(bytes->begin(), bytes->end())) : std::nullopt;
}

/// Whether the buffer that the pool lends first is out.
bool FirstPoolBufferIsLent() {
    CBufferContainerMgr& pool = *CBufferContainerMgr::GetInstance();
    const CBufferData lent = pool.FetchABuffer(1);
    pool.ReturnABuffer(lent);
    return lent.BufferID != 1;
}

// This one comes first: only then is the pool not made yet.
TEST(Inflation, TakesFromTheHeapWhatThePoolCannotServe) {
    // No room to make the pool; then none for the larger buffer that it would trade.
    for (const auto& [size, room] : {std::pair{11'000, 1 << 20}, {500'000, 30 << 20}}) {
        const Bytes plain = Pattern(size);
        const Bytes block = Lz4(plain);
        const CAllocationLimit limit(room);
        EXPECT_TRUE(Inflated(block) == plain) << size;
    }
    EXPECT_FALSE(FirstPoolBufferIsLent());
}

TEST(Inflation, ReachesAsFarAsLz4Does) {
    for (const std::size_t zeros : {0, 1000, 20'000, 600'000, 5'000'000}) {
        const Bytes plain = "head" + Bytes(zeros, '\0');
        EXPECT_TRUE(Inflated(Lz4(plain)) == plain) << zeros;
    }
    EXPECT_FALSE(FirstPoolBufferIsLent());
}

TEST(Inflation, HoldsAPoolBufferForLargeBlocksUntilItGoes) {
    for (const std::size_t size : {10'483, 10'484}) {
        CInflation inflation;
        inflation.Inflate(Bytes(size, '\xFF'));
        EXPECT_EQ(FirstPoolBufferIsLent(), size == 10'484);
    }
    EXPECT_FALSE(FirstPoolBufferIsLent());
}

TEST(Inflation, RubbishEarnsNoLargerBuffer) {
    const Bytes rubbish = Pattern(1000);
    const Bytes tooLarge(42'949'671, '\0');
    const CAllocationLimit limit(1000 * 50 + 128);
    EXPECT_EQ(Inflated(rubbish), std::nullopt);
    EXPECT_EQ(Inflated(tooLarge), std::nullopt);
    EXPECT_EQ(CAllocationLimit::Refusals(), 0);
}

TEST(Inflation, FailsQuietlyWithoutMemoryAndKeepsNothingLent) {
    const Bytes small = Lz4(Pattern(1000));
    const Bytes outgrowsThePool = Lz4(Bytes(std::size_t{30} << 20, '\0'));
    EXPECT_FALSE(FirstPoolBufferIsLent());
    const CAllocationLimit limit(10'000);
    EXPECT_EQ(Inflated(small), std::nullopt);
    EXPECT_EQ(Inflated(outgrowsThePool), std::nullopt);
    EXPECT_EQ(CAllocationLimit::Refusals(), 3);
    EXPECT_FALSE(FirstPoolBufferIsLent());
}

}  // namespace
}  // namespace standin
