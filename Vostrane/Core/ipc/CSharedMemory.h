#pragma once

#include "Vostrane/Core/support/IntTypes.h"

#include <memory>
#include <string>

namespace NSPlatform
{
class CSharedMemorySegment;
}

// A block of memory that one process creates and others of the same user
// attach to by name. The first four characters of the name make its
// selector; the block is the POSIX shared memory object
// "/q5.<user id>.shm.<selector in hex>", made with mode 0600. It begins with
// a header (a marker, the creator's process id, the marker again) that is
// valid while the creator lives (kill(pid, 0)); the caller's memory follows
// it. A registration whose creator is gone is stale and is removed when met.
// Not for threads of one process: one object per process and name.
namespace NSVostrane
{

class CSharedMemory
{
public:
    // Creates the block with `size` bytes for the caller, zeroed. XBase when
    // the name is already registered by a live creator or the block cannot
    // be made.
    CSharedMemory(const char* name, long size);
    // Attaches to the block of a live creator; XBase when there is none.
    explicit CSharedMemory(const char* name);
    virtual ~CSharedMemory();
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;

    // The creator removes the registration and frees its mapping; a client
    // forgets its mapping. Then GetMemPtr is null.
    void Dispose();
    // Whether a live creator holds the name; removes a stale registration.
    static bool DoesExist(const char* name);
    // Exactly four characters, each a letter, a digit or '_', at least one
    // an upper-case letter.
    static bool ValidateSignature(const char* name);

    // The caller's memory, or null after Dispose.
    void* GetMemPtr() const { return fUserMemory; }
    // The caller's bytes: as created, or as found when attached.
    long GetSize() const { return fSize; }
    bool IsCreator() const { return fCreator; }
    // The POSIX name of the block of a name.
    static std::string GetSystemName(const char* name);

private:
    std::string fName;
    long fSize = 0;
    bool fCreator = false;
    std::unique_ptr<NSPlatform::CSharedMemorySegment> fBlock;
    void* fUserMemory = nullptr;
};

} // namespace NSVostrane
