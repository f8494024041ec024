#pragma once

#include <pthread.h>

namespace NSPlatform
{

// A mutex that processes share: it lives inside shared memory (see
// CSharedMemorySegment), is set up once by the memory's creator with Init
// and is robust: when its holder dies, the next taker gets it (and learns
// that the holder died). Unlock from the thread that took it.
class CSharedMutex
{
public:
    enum class ETake
    {
        kTaken,
        kTakenFromDeadHolder, // the holder ended without unlocking
        kBusy
    };

    // Placement in zeroed shared memory only; Init before any use.
    CSharedMutex() = default;
    CSharedMutex(const CSharedMutex&) = delete;
    CSharedMutex& operator=(const CSharedMutex&) = delete;

    // XProcessError when the mutex cannot be made.
    void Init();
    // Takes it without waiting.
    ETake TryLock();
    // Waits until it has it.
    ETake Lock();
    void Unlock();

private:
    ETake Answer(int result);

    pthread_mutex_t fMutex;
};

} // namespace NSPlatform
