#pragma once

#include <cstddef>
#include <span>

#include "transport/buff_container.h"
#include "transport/frame.h"

namespace OMBRELAPI {

/// Turns a stream of bytes into checked frames, in place: put bytes into `Space()`, `Commit` them, then call `Next`
/// until it finds no more. Its memory follows the bytes it was given, never the length that a header claims.
class CFrameCutter {
public:
    enum class Result { Frame, NeedMore, BadFrame };

    /// Where the next bytes go; empty when memory ran out. Frames cut earlier lose their payload.
    [[nodiscard]] std::span<char> Space();
    void Commit(std::size_t size) { m_nEnd += size; }

    /// A fault is found as early as the bytes allow, and ends the stream.
    [[nodiscard]] Result Next(CNetworkBaseMsg& frame);

private:
    BuffContainer m_ReadBuffer;
    std::size_t m_nBegin = 0;
    std::size_t m_nEnd = 0;
};

}  // namespace OMBRELAPI
