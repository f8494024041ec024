/*
 * Sets up a robust pthread mutex for use across processes and turns the results of taking it into
 * ETake. TryLock and Lock both pass their result through Answer, which also makes the mutex usable
 * again after a holder's death.
 */
#include "platform/process/CSharedMutex.h"

#include "platform/process/XProcessError.h"

#include <cerrno>

namespace NSPlatform
{

void CSharedMutex::Init()
{
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        throw XProcessError("A shared lock cannot be made.");
    const bool made = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
                      pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
                      pthread_mutex_init(&fMutex, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    if (!made)
        throw XProcessError("A shared lock cannot be made.");
}

CSharedMutex::ETake CSharedMutex::Answer(int result)
{
    if (result == 0)
        return ETake::kTaken;
    if (result == EOWNERDEAD)
    {
        // The caller already holds the mutex here. Unlocking it without this mark would leave it
        // permanently unusable for every process.
        pthread_mutex_consistent(&fMutex);
        return ETake::kTakenFromDeadHolder;
    }
    return ETake::kBusy;
}

CSharedMutex::ETake CSharedMutex::TryLock()
{
    return Answer(pthread_mutex_trylock(&fMutex));
}

CSharedMutex::ETake CSharedMutex::Lock()
{
    return Answer(pthread_mutex_lock(&fMutex));
}

void CSharedMutex::Unlock()
{
    pthread_mutex_unlock(&fMutex);
}

} // namespace NSPlatform
