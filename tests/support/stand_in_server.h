#pragma once

#include <netinet/in.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "support/wire.h"
#include "transport/descriptor.h"

// A server on a real loopback socket, scripted by the thread that calls it. It does nothing unasked, so staying silent
// and not reading need no call. Every wait throws when `kPatience` runs out.

namespace standin {

inline constexpr std::chrono::seconds kPatience{30};

/// One end of a link.
class CPeer {
public:
    CPeer() = default;
    explicit CPeer(OMBRELAPI::CDescriptor socket);

    /// False when the other end has gone.
    bool Send(std::string_view bytes);
    bool Send(const Message& message) { return Send(message.Framed()); }

    /// The next frame, checked, or nothing when the link ended first. Throws on a bad frame.
    std::optional<Bytes> ReadFrame();
    /// The payload of the next frame that is no heartbeat, or nothing when the link ended first.
    std::optional<Bytes> ReadPayload();
    /// Throws when the link ends first.
    Message ReadRequest();

    /// An orderly end, whatever is still unread: the socket stays open for reading.
    void Finish();
    /// Frees what was received, too.
    void Close();
    void Reset();

    [[nodiscard]] int Socket() const { return m_Socket.Get(); }

private:
    bool Fill(std::size_t size, std::chrono::steady_clock::time_point deadline);
    std::optional<Bytes> ReadFrame(std::chrono::steady_clock::time_point deadline);

    OMBRELAPI::CDescriptor m_Socket;
    Bytes m_Received;
    std::size_t m_nBegin = 0;
};

class CStandInServer {
public:
    enum class Mode { Accepting, Refusing, NeverAnswering };

    /// The kernel picks the port. `host` is one of the loopback addresses, in host byte order.
    explicit CStandInServer(Mode mode = Mode::Accepting, in_addr_t host = INADDR_LOOPBACK);

    [[nodiscard]] int Port() const { return m_nPort; }
    CPeer Accept();
    /// Whether a client has connected that was not accepted yet.
    [[nodiscard]] bool HasCaller() const;
    /// A bare client of this server.
    [[nodiscard]] CPeer Connect() const;

private:
    OMBRELAPI::CDescriptor m_Listener;
    in_addr_t m_Host;
    int m_nPort = 0;
    CPeer m_BacklogFiller;
};

}  // namespace standin
