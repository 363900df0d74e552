#include "transport/write_queue.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

using namespace OMBRELAPI;

TEST(WriteQueue, KeepsNoFrameForTheNextLink) {
    const CNetworkBaseMsg frame("old", 3, 1, 0);
    CWriteQueue queue;
    queue.Open();
    queue.AddWriteMsg(frame);
    queue.AddWriteMsg(frame);
    ASSERT_EQ(queue.GetAllWriteMsgs(1).Frames.size(), 15);
    queue.AddWriteMsg(frame);  // now each of its two buffers holds one

    queue.Close();
    queue.AddWriteMsg(frame);
    queue.Open();
    EXPECT_TRUE(queue.GetAllWriteMsgs(0).Frames.empty());
}

}  // namespace
}  // namespace standin
