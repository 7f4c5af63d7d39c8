#pragma once
// Counts the fork() calls of this process from its construction on: the
// prepare handler of pthread_atfork runs at every fork(), never at a
// posix_spawn or vfork whose child only execs.

#include <atomic>
#include <pthread.h>

class ForkCounter
{
public:
    ForkCounter() : m_start(forks().load()) {}
    int count() const { return forks().load() - m_start; }

private:
    static std::atomic<int> &forks()
    {
        static std::atomic<int> n{0};
        static const bool registered = pthread_atfork([] { ++n; }, nullptr, nullptr) == 0;
        (void)registered;
        return n;
    }
    const int m_start;
};
