#include "transport/front_list.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace OMBRELAPI {
namespace {

constexpr int kHighestPort = 65535;

/// A host counts only in the one form that cannot mean two things: four plain decimal numbers. Any other text gives an
/// address to which every attempt fails.
sockaddr_in ToAddress(const std::string& host, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        address.sin_addr.s_addr = INADDR_NONE;
    }
    return address;
}

}  // namespace

void CFrontList::Add(const char* host, int port) {
    if (host == nullptr || *host == '\0' || port <= 0 || port > kHighestPort) {
        return;
    }
    Front front{host, port};
    const std::lock_guard lock(m_Lock);
    if (std::find(m_Fronts.begin(), m_Fronts.end(), front) == m_Fronts.end()) {
        m_Fronts.push_back(std::move(front));
    }
}

std::optional<sockaddr_in> CFrontList::Next(bool reconnect) {
    const std::lock_guard lock(m_Lock);
    if (m_Fronts.empty() || (reconnect && m_Fronts.size() == 1)) {
        return std::nullopt;
    }
    m_nFrontIndex = (m_nFrontIndex + 1) % static_cast<int>(m_Fronts.size());
    const Front& front = m_Fronts[m_nFrontIndex];
    return ToAddress(front.Host, front.Port);
}

void CFrontList::Clear() {
    const std::lock_guard lock(m_Lock);
    m_Fronts.clear();
    m_nFrontIndex = -1;
}

}  // namespace OMBRELAPI
