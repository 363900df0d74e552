#pragma once

#include <malloc.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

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

}  // namespace standin
