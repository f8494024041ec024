/*
 * Gives processes of one user a named block of shared memory, with a header in front that marks it
 * and records the creating process. One constructor creates a block, the other attaches to an
 * existing one, and both expose the memory behind the header. A block counts as existing only
 * while its creator is alive; DoesExist unlinks one that fails this test. Platform errors on
 * opening or creating become XBase in the constructors and false in DoesExist.
 */
#include "Vostrane/Core/CSharedMemory.h"

#include "Vostrane/Core/Exceptions.h"
#include "Vostrane/Core/PascalStringHelpers.h"
#include "platform/process/CProcessInfo.h"
#include "platform/process/CSharedMemorySegment.h"
#include "platform/process/XProcessError.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace NSVostrane
{

namespace
{

constexpr u32 kSharedMemoryMarker = 0x5135534D; // 'Q5SM'

// The start of every block; the caller's memory follows it.
struct SSharedMemoryHeader
{
    u32 fMarker;
    s64 fProcess;
    u32 fMarkerAgain;
};

// The size is checked before the header is read, and the process is looked up only once both
// markers match, since fProcess means nothing otherwise.
bool IsValid(const NSPlatform::CSharedMemorySegment& block)
{
    if (block.Address() == nullptr || block.Size() < sizeof(SSharedMemoryHeader))
        return false;
    SSharedMemoryHeader header;
    std::memcpy(&header, block.Address(), sizeof header);
    return header.fMarker == kSharedMemoryMarker && header.fMarkerAgain == kSharedMemoryMarker &&
           NSPlatform::CProcessInfo::IsAlive(header.fProcess);
}

} // namespace

std::string CSharedMemory::GetSystemName(const char* name)
{
    char text[64];
    // The user id keeps the names of different users apart. With a ten-digit id the result is 27
    // characters long, well within the buffer.
    std::snprintf(text, sizeof text, "/q5.%u.shm.%08X", NSPlatform::CProcessInfo::UserID(),
                  PackStringToLong(name));
    return text;
}

bool CSharedMemory::DoesExist(const char* name)
{
    const std::string system = GetSystemName(name);
    try
    {
        const std::unique_ptr<NSPlatform::CSharedMemorySegment> block =
            NSPlatform::CSharedMemorySegment::Open(system);
        if (!block)
            return false;
        if (IsValid(*block))
            return true;
        NSPlatform::CSharedMemorySegment::Unlink(system);
        return false;
    }
    catch (const NSPlatform::XProcessError&)
    {
        return false;
    }
}

CSharedMemory::CSharedMemory(const char* name, long size) : fName(name), fSize(size), fCreator(true)
{
    if (size < 0)
        throw XBase();
    // Called for its side effect: a block left by a dead process is unlinked, which frees the name
    // for Create.
    DoesExist(name);
    try
    {
        fBlock = NSPlatform::CSharedMemorySegment::Create(
            GetSystemName(name), sizeof(SSharedMemoryHeader) + static_cast<std::size_t>(size));
    }
    catch (const NSPlatform::XProcessError&)
    {
        throw XBase();
    }
    if (!fBlock)
        throw XBase();
    const SSharedMemoryHeader header{kSharedMemoryMarker, NSPlatform::CProcessInfo::CurrentID(),
                                     kSharedMemoryMarker};
    std::memcpy(fBlock->Address(), &header, sizeof header);
    fUserMemory = static_cast<u8*>(fBlock->Address()) + sizeof(SSharedMemoryHeader);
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
    if (!fBlock || !IsValid(*fBlock))
        throw XBase();
    // IsValid has made sure that the block is at least as large as the header, so the subtraction
    // cannot wrap.
    fSize = static_cast<long>(fBlock->Size() - sizeof(SSharedMemoryHeader));
    fUserMemory = static_cast<u8*>(fBlock->Address()) + sizeof(SSharedMemoryHeader);
}

CSharedMemory::~CSharedMemory()
{
    Dispose();
}

void CSharedMemory::Dispose()
{
    // Only the creator removes the name; an attached object just lets go of its block. A second
    // call finds fBlock null, so the destructor may follow an explicit Dispose.
    if (fBlock && fCreator)
        NSPlatform::CSharedMemorySegment::Unlink(GetSystemName(fName.c_str()));
    fBlock.reset();
    fUserMemory = nullptr;
}

// Ab_1 passes, ab_1 fails for want of a capital, and Ab1 fails on its length.
bool CSharedMemory::ValidateSignature(const char* name)
{
    if (name == nullptr || std::strlen(name) != 4)
        return false;
    bool capital = false;
    for (int i = 0; i < 4; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c > 0x7F || (!std::isalnum(c) && c != '_'))
            return false;
        capital = capital || std::isupper(c);
    }
    return capital;
}

} // namespace NSVostrane
