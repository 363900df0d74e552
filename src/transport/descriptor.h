#pragma once

#include <unistd.h>

#include <mutex>
#include <utility>

namespace OMBRELAPI {

/// Held wherever the library opens descriptors, so that no transport takes those that another has just found free.
inline std::mutex g_OpeningLock;

/// Owns a file descriptor; -1 stands for none.
class CDescriptor {
public:
    CDescriptor() = default;
    explicit CDescriptor(int descriptor) : m_nDescriptor(descriptor) {}
    CDescriptor(CDescriptor&& other) noexcept : m_nDescriptor(other.Release()) {}

    CDescriptor& operator=(CDescriptor other) noexcept {
        std::swap(m_nDescriptor, other.m_nDescriptor);
        return *this;
    }

    ~CDescriptor() {
        if (IsOpen()) {
            close(m_nDescriptor);
        }
    }

    [[nodiscard]] bool IsOpen() const { return m_nDescriptor >= 0; }
    [[nodiscard]] int Get() const { return m_nDescriptor; }
    int Release() { return std::exchange(m_nDescriptor, -1); }

private:
    int m_nDescriptor = -1;
};

}  // namespace OMBRELAPI
