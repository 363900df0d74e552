#include "api/terminal_report.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <mutex>

#include "api/version.h"
#include "protocol/envelope.h"
#include "protocol/member_copy.h"
#include "transport/descriptor.h"

namespace OMBRELAPI {
namespace {

constexpr int kMostInterfaces = 32;

in_addr AddressOf(const sockaddr& address) {
    sockaddr_in inet{};
    std::memcpy(&inet, &address, sizeof inet);
    return inet.sin_addr;
}

/// An empty text when the hardware address cannot be read.
void WriteMacAddress(int socket, ifreq& interface, decltype(CPelxaReqUserLoginField::MacAddress)& mac) {
    mac[0] = '\0';
    if (ioctl(socket, SIOCGIFHWADDR, &interface) == 0) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(interface.ifr_hwaddr.sa_data);
        std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3],
                      bytes[4], bytes[5]);
    }
    CutText(mac);
}

/// The interfaces are asked through a socket of the caller's own: the link's belongs to the network thread, which may
/// close it at any moment, and then its number may name anything.
CDescriptor NewQuerySocket() {
    const std::lock_guard turn(g_OpeningLock);
    return CDescriptor(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
}

/// Looks for the interface that has the link's local address; the two diagnostics are all that the library prints.
void GetEthernetMAC(const std::function<in_addr()>& localAddress, CPelxaReqUserLoginField& login) {
    const CDescriptor querySocket = NewQuerySocket();
    const int socket = querySocket.Get();
    ifreq interfaces[kMostInterfaces] = {};
    ifconf list{};
    list.ifc_len = sizeof interfaces;
    list.ifc_req = interfaces;
    if (!querySocket.IsOpen() || ioctl(socket, SIOCGIFCONF, &list) != 0) {
        return;
    }
    const in_addr local = localAddress();
    if (local.s_addr == INADDR_ANY) {
        return;
    }

    for (std::size_t index = list.ifc_len / sizeof(ifreq); index-- > 0;) {
        ifreq& interface = interfaces[index];
        if (interface.ifr_addr.sa_family == AF_UNSPEC) {
            std::printf("the interface status is DOWN");
        } else if (ioctl(socket, SIOCGIFADDR, &interface) != 0) {
            std::perror(interface.ifr_name);
        } else if (AddressOf(interface.ifr_addr).s_addr == local.s_addr) {
            inet_ntop(AF_INET, &local, login.IPAddress, sizeof login.IPAddress);
            CutText(login.IPAddress);
            WriteMacAddress(socket, interface, login.MacAddress);
            return;
        }
    }
}

}  // namespace

void AddTerminalReport(CPelxaReqUserLoginField& login, const std::function<in_addr()>& localAddress) {
    GetEthernetMAC(localAddress, login);

    // The application's text comes first, and the report is cut to the room that is left.
    const std::size_t used = std::strlen(login.TerminalInfo);
    std::snprintf(login.TerminalInfo + used, sizeof login.TerminalInfo - used, " apiinfo=[apiv=%s;nplv=%d;os=linux]",
                  g_version, g_protocolversion);
}

}  // namespace OMBRELAPI
