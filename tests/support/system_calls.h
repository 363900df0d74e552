#pragma once

#include <net/if.h>

#include <atomic>
#include <ctime>
#include <functional>

// A test program that links this has `time`, `clock_gettime`, `socket`, `getsockname` and `ioctl` replaced, for the
// library too.

namespace standin {

/// The seconds by which the wall clock is set forward.
inline std::atomic<std::time_t> g_wallClockStep = 0;

/// If set, has the last word on the calling thread's `SIOCGIFADDR` and `SIOCGIFHWADDR`: 0, or the number of an error.
inline thread_local std::function<int(unsigned long request, ifreq& interface)> g_afterInterfaceQuery;

/// Counts the queries of an interface or of a local address made through a descriptor that is no socket opened by the
/// calling thread.
inline std::atomic<int> g_foreignSocketQueries = 0;

}  // namespace standin
