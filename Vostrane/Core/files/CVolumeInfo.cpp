/*
 * Builds a volume record from three sources: the mount table entry with its name, the counts of
 * the mounted file system, and the dates of the mount point's folder. The boot volume is index 0
 * of the same enumeration. A record is filled in privately and handed over last, so the caller
 * gets either a complete one or null.
 */
#include "Vostrane/Core/files/CVolumeInfo.h"

#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CMountTable.h"

#include <cstdint>
#include <limits>

namespace NSVostrane
{

namespace
{

u32 Clamped(std::uint64_t count)
{
    return count > std::numeric_limits<u32>::max() ? std::numeric_limits<u32>::max()
                                                   : static_cast<u32>(count);
}

} // namespace

std::unique_ptr<CVolumeInfo> CVolumeInfo::CreateBootVolumeInfo()
{
    std::unique_ptr<CVolumeInfo> info;
    // Having no volume at index 0 is a failure here, while for an enumerating caller false only
    // marks the end.
    if (!CreateEnumVolumeInfo(0, &info))
        throw XFile();
    return info;
}

bool CVolumeInfo::CreateEnumVolumeInfo(u16 index, std::unique_ptr<CVolumeInfo>* out)
{
    out->reset();
    NSPlatform::SMountEntry volume;
    auto info = std::make_unique<CVolumeInfo>();
    if (!GetVolumeInfo(index, &volume, info->fVolumeName))
        return false;
    NSPlatform::SVolumeStat stat;
    NSPlatform::SFileStat folder;
    if (NSPlatform::CMountTable::VolumeStat(volume.fMountPoint, stat) !=
            NSPlatform::EFileResult::kOk ||
        NSPlatform::CFileSystem::Stat(volume.fMountPoint, folder) != NSPlatform::EFileResult::kOk)
        throw XFile();
    info->fHardwareLocked = (volume.IsReadOnly() || stat.fReadOnly) ? 1 : 0;
    info->fNumAllocBlocks = Clamped(stat.fBlocks);
    info->fNumFreeAllocBlocks = Clamped(stat.fFreeBlocks);
    info->fCreationDate = DateFromUnixTime(folder.fCreated);
    info->fModificationDate = DateFromUnixTime(folder.fModified);
    // With 100 slots and 120 reported free this gives 0; the bare difference would reach Clamped
    // as a huge unsigned number.
    info->fNumFiles =
        Clamped(stat.fFileSlots >= stat.fFreeFileSlots ? stat.fFileSlots - stat.fFreeFileSlots : 0);
    *out = std::move(info);
    return true;
}

} // namespace NSVostrane
