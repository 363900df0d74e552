/*
 * Senders append encoded frames to one run of bytes under the lock, and the network thread cuts
 * batches from a second run without it. The two trade places when the second is used up, so
 * senders wait for the swap but not for the writing.
 */
#include "transport/write_queue.h"

#include <utility>

namespace OMBRELAPI {

CWriteQueue::Added CWriteQueue::AddWriteMsg(const CNetworkBaseMsg& frame) {
    const std::lock_guard lock(m_Lock);
    if (m_State != State::Open) {
        return {};
    }
    if (!m_Incoming.Buffer.Reserve(m_Incoming.End + frame.WireSize(), m_Incoming.End)) {
        // Leaving `Open` refuses the later frames too, so none follows the one that was lost; the
        // next batch reports the state.
        m_State = State::OutOfMemory;
        return {.WakeWriter = true};
    }
    // Read before `End` moves. Later frames need no wake-up, since `More` tells the writer of
    // them.
    const bool first = m_Incoming.Empty();
    frame.WriteTo(m_Incoming.Buffer.Data.get() + m_Incoming.End);
    m_Incoming.End += frame.WireSize();
    return {.Queued = true, .WakeWriter = first};
}

CWriteQueue::Batch CWriteQueue::GetAllWriteMsgs(unsigned int maximum) {
    // Freed only now because the previous batch pointed into it, and before the swap would hand it
    // to the senders.
    if (m_WriteBuffer.Empty() && m_WriteBuffer.Buffer.IsOversized()) {
        m_WriteBuffer = {};
    }
    Batch batch;
    {
        const std::lock_guard lock(m_Lock);
        if (m_WriteBuffer.Empty()) {
            std::swap(m_WriteBuffer, m_Incoming);
            m_Incoming.Begin = m_Incoming.End = 0;
        }
        batch.More = !m_Incoming.Empty();
        batch.OutOfMemory = m_State == State::OutOfMemory;
    }
    batch.Frames = m_WriteBuffer.TakeFrames(maximum);
    batch.More |= !m_WriteBuffer.Empty() || m_WriteBuffer.Buffer.IsOversized();
    return batch;
}

void CWriteQueue::Open() {
    const std::lock_guard lock(m_Lock);
    m_State = State::Open;
}

void CWriteQueue::Close() {
    const std::lock_guard lock(m_Lock);
    m_State = State::Closed;
    m_Incoming = {};
    m_WriteBuffer = {};
}

BorrowedBytes CWriteQueue::Run::TakeFrames(unsigned int maximum) {
    const char* bytes = Buffer.Data.get();
    const std::size_t first = Begin;
    CNetworkBaseMsg frame;
    for (std::size_t taken = 0; !Empty() && (maximum == 0 || taken < maximum); ++taken) {
        frame.ReadHeader(bytes + Begin);
        Begin += frame.WireSize();
    }
    return {bytes + first, bytes + Begin};
}

}  // namespace OMBRELAPI
