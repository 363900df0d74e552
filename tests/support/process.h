#pragma once

#include <malloc.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin {

/// The number behind `key` in a status file of /proc.
inline long StatusValue(const std::string& path, const std::string& key) {
    std::ifstream status(path);
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ':')) {
            return std::stol(line.substr(key.size() + 1));
        }
    }
    throw std::runtime_error("no " + key + " in " + path);
}

inline long ResidentKiB() { return StatusValue("/proc/self/status", "VmRSS"); }

inline bool IsAsleep(pid_t thread) {
    std::string status;
    std::getline(std::ifstream("/proc/self/task/" + std::to_string(thread) + "/stat"), status);
    return status.find(") S ") != std::string::npos;
}

inline std::size_t HeapInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

inline long OpenDescriptors() { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); }

/// While it lives, exactly `spare` more descriptors can be opened.
class CDescriptorLimit {
public:
    explicit CDescriptorLimit(int spare) {
        // The lowest free descriptors, of which the last is the first that the limit refuses.
        std::vector<int> lowest(spare + 1);
        std::generate(lowest.begin(), lowest.end(), [] { return dup(STDERR_FILENO); });
        std::for_each(lowest.begin(), lowest.end(), close);
        getrlimit(RLIMIT_NOFILE, &m_Plenty);
        const rlimit scarce{static_cast<rlim_t>(lowest.back()), m_Plenty.rlim_max};
        setrlimit(RLIMIT_NOFILE, &scarce);
    }
    ~CDescriptorLimit() { setrlimit(RLIMIT_NOFILE, &m_Plenty); }

private:
    rlimit m_Plenty{};
};

}  // namespace standin
