/*
 * Builds a record of one file system item from its path, and turns the recorded name back into
 * specs under a given folder. FromPath examines the item first, returns early for a folder, and
 * otherwise takes type and creator from a table looked up by name. The two Create methods use only
 * the stored name, so the folder passed in decides where the result points.
 */
#include "Vostrane/Core/files/CFileInfo.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/FileResultHelpers.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CFileTypeTable.h"

#include <cstring>

namespace NSVostrane
{

namespace
{

s32 ClampSize(u64 size)
{
    // Sizes are signed 32-bit here, so a file of 3,000,000,000 bytes is reported as 2,147,483,647
    // and not as a negative number.
    return size > static_cast<u64>(INT32_MAX) ? INT32_MAX : static_cast<s32>(size);
}

} // namespace

CFileInfo::CFileInfo() = default;

std::unique_ptr<CFileInfo> CFileInfo::FromPath(const std::string& path)
{
    using NSPlatform::EFileResult;
    NSPlatform::SFileStat stat;
    EFileResult result = NSPlatform::CFileSystem::Stat(path, stat);
    // Stat follows links and so reports a dangling one as missing; LinkStat then examines the link
    // itself.
    if (result == EFileResult::kNotFound)
        result = NSPlatform::CFileSystem::LinkStat(path, stat);
    ThrowForFileFailure<XFileNotFound, XFile>(result, EFileResult::kNotFound);

    auto info = std::make_unique<CFileInfo>();
    const std::string name = NSPlatform::FileSpecFromPath(path).fName;
    // The array starts zeroed and has one spare byte, so a cut name stays terminated.
    std::strncpy(info->fFileNameWithExtension, name.c_str(), kMaxNameLength);
    if (stat.fIsFolder)
    {
        info->fIsDirectoryFlag = true;
        return info;
    }
    u32 type = 0;
    u32 creator = 0;
    NSPlatform::CFileTypeTable::Lookup(name, type, creator);
    info->fFileType.MacSet(type);
    info->fCreator.MacSet(creator);
    info->fCreationDate = DateFromUnixTime(stat.fCreated);
    info->fModificationDate = DateFromUnixTime(stat.fModified);
    info->fInvisibleFlag = !name.empty() && name.front() == '.';
    info->fFileSize = ClampSize(stat.fSize);
    NSPlatform::SFileStat fork;
    // A companion that is missing or cannot be examined leaves the size at 0 and is no failure.
    if (NSPlatform::CFileSystem::Stat(path + ".rsrc", fork) == EFileResult::kOk && !fork.fIsFolder)
        info->fResourceForkSize = ClampSize(fork.fSize);
    return info;
}

std::unique_ptr<CFileSpec> CFileInfo::CreateFileSpec(const CDirSpec* folder) const
{
    return folder->BuildFileSpecForFileInDir(fFileNameWithExtension);
}

std::unique_ptr<CDirSpec> CFileInfo::CreateDirSpec(const CDirSpec* folder) const
{
    auto copy = std::make_unique<CDirSpec>(*folder);
    copy->GoDownTree(fFileNameWithExtension);
    return copy;
}

} // namespace NSVostrane
