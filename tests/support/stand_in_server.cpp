#include "support/stand_in_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace standin {
namespace {

using Clock = std::chrono::steady_clock;
using OMBRELAPI::CDescriptor;

int Checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

void Await(int socket, short events, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wanted{socket, events, 0};
    if (left <= 0 || Checked(poll(&wanted, 1, static_cast<int>(left)), "poll") == 0) {
        throw std::runtime_error("the stand-in server waited in vain");
    }
}

CDescriptor NewSocket() { return CDescriptor(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")); }

sockaddr_in Address(in_addr_t host, int port) { return {AF_INET, htons(port), {htonl(host)}, {}}; }

}  // namespace

CPeer::CPeer(CDescriptor socket) : m_Socket(std::move(socket)) {
    const int on = 1;
    setsockopt(Socket(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

bool CPeer::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(Socket(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) {
            bytes.remove_prefix(sent);
        } else if (errno == EAGAIN) {
            Await(Socket(), POLLOUT, Clock::now() + kPatience);
        } else {
            return false;
        }
    }
    return true;
}

bool CPeer::Fill(std::size_t size, Clock::time_point deadline) {
    while (m_Received.size() - m_nBegin < size) {
        m_Received.erase(0, std::exchange(m_nBegin, 0));
        Await(Socket(), POLLIN, deadline);
        char chunk[64 * 1024];
        const ssize_t received = recv(Socket(), chunk, sizeof chunk, 0);
        if (received <= 0) {
            return false;
        }
        m_Received.append(chunk, received);
    }
    return true;
}

std::optional<Bytes> CPeer::ReadFrame(Clock::time_point deadline) {
    if (!Fill(11, deadline)) {
        return std::nullopt;
    }
    const auto length = Unpack<std::uint32_t>(m_Received, m_nBegin + 6);
    const auto type = Unpack<std::uint8_t>(m_Received, m_nBegin + 4);
    if (m_Received.compare(m_nBegin, 11, FrameHeader(length, type)) != 0) {
        throw std::runtime_error("the client sent a bad frame header");
    }
    if (!Fill(length + 12, deadline)) {
        return std::nullopt;
    }
    Bytes frame = m_Received.substr(m_nBegin, length + 12);
    m_nBegin += frame.size();
    if (frame != Heartbeat() && frame != Frame(frame.substr(11, length))) {
        throw std::runtime_error("the client sent a bad frame");
    }
    return frame;
}

std::optional<Bytes> CPeer::ReadFrame() { return ReadFrame(Clock::now() + kPatience); }

std::optional<Bytes> CPeer::ReadPayload() {
    const auto deadline = Clock::now() + kPatience;
    while (const auto frame = ReadFrame(deadline)) {
        if (*frame != Heartbeat()) {
            return frame->substr(11, frame->size() - 12);
        }
    }
    return std::nullopt;
}

Message CPeer::ReadRequest() {
    const auto payload = ReadPayload();
    if (!payload) {
        throw std::runtime_error("the link ended before a request came");
    }
    return ParseRequest(*payload);
}

void CPeer::Finish() { shutdown(Socket(), SHUT_WR); }

void CPeer::Close() {
    Bytes().swap(m_Received);
    m_nBegin = 0;
    m_Socket = {};
}

void CPeer::Reset() {
    const linger abort{1, 0};
    setsockopt(Socket(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
}

CStandInServer::CStandInServer(Mode mode, in_addr_t host) : m_Listener(NewSocket()), m_Host(host) {
    sockaddr_in address = Address(m_Host, 0);
    socklen_t size = sizeof address;
    Checked(bind(m_Listener.Get(), reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(getsockname(m_Listener.Get(), reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    m_nPort = ntohs(address.sin_port);

    if (mode != Mode::Refusing) {
        Checked(listen(m_Listener.Get(), mode == Mode::Accepting ? SOMAXCONN : 0), "listen");
    }
    if (mode == Mode::NeverAnswering) {
        // With the backlog full, the kernel ignores further attempts.
        m_BacklogFiller = Connect();
        Await(m_Listener.Get(), POLLIN, Clock::now() + kPatience);
    }
}

CPeer CStandInServer::Accept() {
    Await(m_Listener.Get(), POLLIN, Clock::now() + kPatience);
    return CPeer(CDescriptor(Checked(accept4(m_Listener.Get(), nullptr, nullptr, SOCK_CLOEXEC), "accept")));
}

bool CStandInServer::HasCaller() const {
    pollfd wanted{m_Listener.Get(), POLLIN, 0};
    return poll(&wanted, 1, 0) == 1;
}

CPeer CStandInServer::Connect() const {
    CDescriptor client = NewSocket();
    const sockaddr_in address = Address(m_Host, m_nPort);
    Checked(connect(client.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), "connect");
    return CPeer(std::move(client));
}

}  // namespace standin
