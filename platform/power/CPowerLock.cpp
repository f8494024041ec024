#include "platform/power/CPowerLock.h"

#include <unistd.h>

namespace NSPlatform
{
CPowerLock::CPowerLock(int fd) : fFd(fd) {}

CPowerLock::~CPowerLock()
{
    // A failed close still frees the descriptor; there is nothing to retry.
    ::close(fFd);
}
} // namespace NSPlatform
