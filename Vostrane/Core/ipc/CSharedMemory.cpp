/*
 * Wraps a named process block as plain memory for its caller, either created here or attached to.
 * Both ways end with the mapping held and a pointer just past the block's header. Only the creator
 * removes the name, so a client can come and go without ending the registration.
 */
#include "Vostrane/Core/ipc/CSharedMemory.h"

#include "Vostrane/Core/ipc/ProcessBlockHelpers.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/process/CSharedMemorySegment.h"
#include "platform/process/XProcessError.h"

#include <cctype>
#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr u32 kSharedMemoryMarker = 0x5135534D; // 'Q5SM'

} // namespace

std::string CSharedMemory::GetSystemName(const char* name)
{
    return ProcessBlockSystemName("shm", name);
}

bool CSharedMemory::DoesExist(const char* name)
{
    return ProcessBlockExists(GetSystemName(name), kSharedMemoryMarker);
}

CSharedMemory::CSharedMemory(const char* name, long size) : fName(name), fSize(size), fCreator(true)
{
    // Tested before the cast below, which would turn a negative size into a huge one.
    if (size < 0)
        throw XBase();
    fBlock = CreateProcessBlock(GetSystemName(name), kSharedMemoryMarker,
                                static_cast<std::size_t>(size));
    fUserMemory = ProcessBlockPayload(*fBlock);
}

CSharedMemory::CSharedMemory(const char* name) : fName(name)
{
    try
    {
        fBlock = NSPlatform::CSharedMemorySegment::Open(GetSystemName(name));
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
    if (!fBlock || !IsLiveProcessBlock(*fBlock, kSharedMemoryMarker))
        throw XBase();
    // Cannot wrap below zero, because the liveness check has already refused a block smaller than
    // its header.
    fSize = static_cast<long>(fBlock->Size() - ProcessBlockHeaderSize());
    fUserMemory = ProcessBlockPayload(*fBlock);
}

CSharedMemory::~CSharedMemory()
{
    Dispose();
}

void CSharedMemory::Dispose()
{
    // The block test makes a second call harmless: the destructor after an explicit Dispose does
    // not remove a name that someone else may have registered since.
    if (fBlock && fCreator)
        NSPlatform::CSharedMemorySegment::Unlink(GetSystemName(fName.c_str()));
    fBlock.reset();
    fUserMemory = nullptr;
}

bool CSharedMemory::ValidateSignature(const char* name)
{
    if (name == nullptr || std::strlen(name) != 4)
        return false;
    bool capital = false;
    for (int i = 0; i < 4; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // Bytes above 0x7F are refused first, so the answer for them does not depend on the
        // locale. "q5SM" passes and "q5sm" fails for want of a capital.
        if (c > 0x7F || (!std::isalnum(c) && c != '_'))
            return false;
        capital = capital || std::isupper(c);
    }
    return capital;
}

} // namespace NSVostrane
