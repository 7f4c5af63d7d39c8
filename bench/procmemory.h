#pragma once
// Resident-memory readings of this process from /proc (Linux), for the benchmarks.

#include <fstream>
#include <string>

// Kilobytes of a field of /proc/self/status (VmRSS, VmHWM); -1 when absent.
inline long statusKb(const char *field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// Peak resident memory since the last reset, in MB; negative when unknown.
inline double peakMb()
{
    const long kb = statusKb("VmHWM");
    return kb < 0 ? -1 : kb / 1024.0;
}

// Starts a new peak.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
