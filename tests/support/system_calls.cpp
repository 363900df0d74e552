#include "support/system_calls.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstdint>

namespace {

/// For each descriptor that `socket` gave, the thread that asked for it and the socket's inode, which tells the socket
/// from a later one under the same number.
std::array<std::atomic<std::uint64_t>, 1 << 16> g_socketOpeners;

/// 0 for a descriptor that is not open.
std::uint64_t Identity(pid_t thread, int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(thread) << 32U | (status.st_ino & 0xFFFF'FFFFU);
}

bool IsTracked(int descriptor) { return descriptor >= 0 && descriptor < static_cast<int>(g_socketOpeners.size()); }

bool IsOwnSocket(int descriptor) {
    const std::uint64_t identity = Identity(gettid(), descriptor);
    return identity != 0 && IsTracked(descriptor) && g_socketOpeners[descriptor] == identity;
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's own names are reserved

int socket(int domain, int type, int protocol) noexcept {
    const auto descriptor = static_cast<int>(syscall(SYS_socket, domain, type, protocol));
    if (IsTracked(descriptor)) {
        g_socketOpeners[descriptor] = Identity(gettid(), descriptor);
    }
    return descriptor;
}

int getsockname(int descriptor, sockaddr* address, socklen_t* size) noexcept {
    if (!IsOwnSocket(descriptor)) {
        ++standin::g_foreignSocketQueries;
    }
    return static_cast<int>(syscall(SYS_getsockname, descriptor, address, size));
}

int clock_gettime(clockid_t clock, timespec* now) noexcept {
    const auto result = static_cast<int>(syscall(SYS_clock_gettime, clock, now));
    if (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) {
        now->tv_sec += standin::g_wallClockStep;
    }
    return result;
}

std::time_t time(std::time_t* copy) noexcept {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return copy != nullptr ? *copy = now.tv_sec : now.tv_sec;
}

int ioctl(int descriptor, unsigned long request, ...) noexcept {
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);

    if ((request == SIOCGIFCONF || request == SIOCGIFADDR || request == SIOCGIFHWADDR) && !IsOwnSocket(descriptor)) {
        ++standin::g_foreignSocketQueries;
    }
    const auto result = static_cast<int>(syscall(SYS_ioctl, descriptor, request, argument));
    if ((request == SIOCGIFADDR || request == SIOCGIFHWADDR) && standin::g_afterInterfaceQuery) {
        if (const int error = standin::g_afterInterfaceQuery(request, *static_cast<ifreq*>(argument))) {
            errno = error;
            return -1;
        }
    }
    return result;
}

// NOLINTEND(readability-inconsistent-declaration-parameter-name)
