#include "support/system_calls.h"

#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's own names are reserved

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
