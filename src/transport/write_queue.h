#pragma once

#include <cstddef>
#include <mutex>

#include "transport/buff_container.h"
#include "transport/frame.h"

namespace OMBRELAPI {

/// The frames on their way from any thread to the network thread, held as the bytes that go on the wire. The queue is
/// open only while there is a link, and a frame that it has taken leaves on that link or not at all. A sender that is
/// overtaken by a loss and a new link still gets its frame onto the new one.
class CWriteQueue {
public:
    struct Added {
        bool Queued = false;      ///< False while the queue is closed, and when memory ran out.
        bool WakeWriter = false;  ///< The network thread does not know yet that there is work.
    };

    struct Batch {
        BorrowedBytes Frames;  ///< Valid until the network thread's next call.
        bool More = false;     ///< Call again, though nobody else will ask: frames stay behind, or memory to give back.
        bool OutOfMemory = false;
    };

    /// Any thread. Copies the frame, or drops it while the queue is closed.
    Added AddWriteMsg(const CNetworkBaseMsg& frame);

    // The rest is for the network thread.

    /// Takes the oldest frames, `maximum` at most; 0 means no limit.
    Batch GetAllWriteMsgs(unsigned int maximum);
    void Open();
    /// Drops the frames and frees their memory.
    void Close();

private:
    enum class State { Closed, Open, OutOfMemory };

    struct Run {
        BuffContainer Buffer;
        std::size_t Begin = 0;
        std::size_t End = 0;

        [[nodiscard]] bool Empty() const { return Begin == End; }
        BorrowedBytes TakeFrames(unsigned int maximum);
    };

    std::mutex m_Lock;
    State m_State = State::Closed;
    Run m_Incoming;
    /// The network thread's own, outside the lock; it changes places with `m_Incoming` when it is used up.
    Run m_WriteBuffer;
};

}  // namespace OMBRELAPI
