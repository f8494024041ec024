#pragma once

#include <mutex>

// A mutex between the threads of the program, taken without waiting or
// waiting. The thread that took it releases it.
namespace NSVostrane
{

class CUnnamedMutex
{
public:
    CUnnamedMutex() = default;
    CUnnamedMutex(const CUnnamedMutex&) = delete;
    CUnnamedMutex& operator=(const CUnnamedMutex&) = delete;

    // Takes it when it is free, without waiting; whether it did.
    bool TryAllocate() { return fMutex.try_lock(); }
    void AllocateBlocking() { fMutex.lock(); }
    void Release() { fMutex.unlock(); }

private:
    std::mutex fMutex;
};

} // namespace NSVostrane
