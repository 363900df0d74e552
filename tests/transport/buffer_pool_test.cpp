#include "transport/buffer_pool.h"

#include <gtest/gtest.h>

#include "support/allocations.h"

namespace standin {
namespace {

using namespace OMBRELAPI;

/// Lends small buffers until the pool has to make one, and gives the ids of those it had free.
std::vector<int> FreeIds(CBufferContainerMgr& pool) {
    std::vector<int> ids;
    for (CBufferData lent = pool.FetchABuffer(10); lent.Capacity != 15; lent = pool.FetchABuffer(10)) {
        ids.push_back(lent.BufferID);
    }
    return ids;
}

TEST(BufferPool, LendsTheFirstFitAndTakesBackOnlyItsOwn) {
    CBufferContainerMgr pool;
    EXPECT_EQ(pool.FetchABuffer(0).Data, nullptr);
    const CBufferData first = pool.FetchABuffer(20'971'520);
    const CBufferData second = pool.FetchABuffer(1000);
    EXPECT_EQ(std::tuple(first.BufferID, first.Capacity, first.InUse), std::tuple(1, 20'971'520U, true));

    EXPECT_FALSE(pool.ReturnABuffer({second.BufferID, first.Data, second.Capacity, true}));
    EXPECT_TRUE(pool.ReturnABuffer(first));
    EXPECT_EQ(FreeIds(pool), (std::vector{1, 3, 4, 5}));
}

TEST(BufferPool, TradesItsLargestFreeBufferForALargerOne) {
    CBufferContainerMgr pool;
    const CBufferData sixth = pool.FetchABuffer(30'000'000);
    EXPECT_EQ(std::pair(sixth.BufferID, sixth.Capacity), std::pair(6, 45'000'000U));
    const CBufferData seventh = pool.FetchABuffer(31'000'001);
    EXPECT_EQ(std::pair(seventh.BufferID, seventh.Capacity), std::pair(7, 46'500'001U));
    pool.ReturnABuffer(sixth);
    pool.ReturnABuffer(seventh);

    EXPECT_EQ(pool.FetchABuffer(50'000'000).BufferID, 8);
    EXPECT_FALSE(pool.ReturnABuffer(seventh));
    EXPECT_EQ(FreeIds(pool), (std::vector{1, 2, 3, 6}));
}

TEST(BufferPool, KeepsItsBuffersWhenAnAllocationFails) {
    CBufferContainerMgr pool;
    const CAllocationLimit limit(1 << 20);
    EXPECT_THROW(pool.FetchABuffer(30'000'000), std::bad_alloc);
    EXPECT_EQ(FreeIds(pool), (std::vector{1, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace standin
