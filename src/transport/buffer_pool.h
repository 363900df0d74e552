#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace OMBRELAPI {

/// Describes one buffer of the pool, which stays its owner.
struct CBufferData {
    int BufferID = 0;
    char* Data = nullptr;
    unsigned int Capacity = 0;
    bool InUse = false;
};

/// Lends large buffers, so that they are not allocated anew for each message. Any thread may use it.
class CBufferContainerMgr {
public:
    /// The pool of the process. It is never destroyed, since a network thread may outlive `main`.
    static CBufferContainerMgr* GetInstance();

    CBufferContainerMgr();

    /// Lends the first free buffer of `n` bytes or more. If there is none, the largest free one is traded for one of
    /// 1.5 times `n`, which must fit 32 bits. For 0 the entry is empty. On `std::bad_alloc` the pool stays as it was.
    CBufferData FetchABuffer(unsigned int n);

    /// False when the pool holds no such buffer.
    bool ReturnABuffer(const CBufferData& entry);

private:
    struct Buffer : CBufferData {
        std::unique_ptr<char[]> Storage;
    };

    static constexpr unsigned int m_init_bufferscount = 5;
    static constexpr unsigned int m_init_onebuffercapcity = 20 * 1024 * 1024;

    void AddBuffer(unsigned int capacity, bool inUse);
    void RemoveLargestFreeBuffer();

    std::mutex m_Lock;
    int m_nLastBufferID = 0;
    std::vector<Buffer> m_Buffers;
};

}  // namespace OMBRELAPI
