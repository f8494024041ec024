#pragma once

namespace NSPlatform
{
// One inhibitor lock of the system's power manager, held as long as this
// object lives: the manager drops the lock when the last copy of its file
// descriptor is closed, which the destructor does.
class CPowerLock
{
public:
    // Takes the descriptor (>= 0) over.
    explicit CPowerLock(int fd);
    ~CPowerLock();
    CPowerLock(const CPowerLock&) = delete;
    CPowerLock& operator=(const CPowerLock&) = delete;

private:
    int fFd;
};
} // namespace NSPlatform
