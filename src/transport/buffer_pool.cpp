#include "transport/buffer_pool.h"

#include <utility>

namespace OMBRELAPI {

CBufferContainerMgr* CBufferContainerMgr::GetInstance() {
    static auto* const m_instance = new CBufferContainerMgr;
    return m_instance;
}

CBufferContainerMgr::CBufferContainerMgr() {
    for (unsigned int i = 0; i < m_init_bufferscount; ++i) {
        AddBuffer(m_init_onebuffercapcity, false);
    }
}

CBufferData CBufferContainerMgr::FetchABuffer(unsigned int n) {
    if (n == 0) {
        return {};
    }
    const std::lock_guard lock(m_Lock);
    for (CBufferData& buffer : m_Buffers) {
        if (!buffer.InUse && buffer.Capacity >= n) {
            buffer.InUse = true;
            return buffer;
        }
    }
    AddBuffer(n + n / 2, true);
    RemoveLargestFreeBuffer();
    return m_Buffers.back();
}

bool CBufferContainerMgr::ReturnABuffer(const CBufferData& entry) {
    const std::lock_guard lock(m_Lock);
    for (CBufferData& buffer : m_Buffers) {
        if (buffer.BufferID == entry.BufferID && buffer.Data == entry.Data) {
            buffer.InUse = false;
            return true;
        }
    }
    return false;
}

void CBufferContainerMgr::AddBuffer(unsigned int capacity, bool inUse) {
    // Left uninitialised, the pages cost no memory until a message needs them.
    auto storage = std::make_unique_for_overwrite<char[]>(capacity);
    const CBufferData entry{m_nLastBufferID + 1, storage.get(), capacity, inUse};
    m_Buffers.push_back({entry, std::move(storage)});
    m_nLastBufferID = entry.BufferID;
}

void CBufferContainerMgr::RemoveLargestFreeBuffer() {
    auto largest = m_Buffers.end();
    for (auto buffer = m_Buffers.begin(); buffer != m_Buffers.end(); ++buffer) {
        if (!buffer->InUse && (largest == m_Buffers.end() || buffer->Capacity >= largest->Capacity)) {
            largest = buffer;
        }
    }
    if (largest != m_Buffers.end()) {
        m_Buffers.erase(largest);
    }
}

}  // namespace OMBRELAPI
