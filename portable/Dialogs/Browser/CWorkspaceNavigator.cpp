/*
 * Lists a place in passes and presents its entries one by one as the current entry. GetNextSpec
 * has ReadPass fill fEntries when a pass begins, then examines each entry with ReadInfo and
 * publishes the result through TakeInfo. Stepping down or up changes fFolder and the desktop flag
 * and discards the pass, so the next GetNextSpec reads the new place. StepDown works on the
 * current entry, which is why the overload taking a spec installs it there first.
 */
#include "portable/Dialogs/Browser/CWorkspaceNavigator.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/files/CSpecialFolders.h"
#include "portable/File/DocumentTypes.h"

#include <algorithm>

using NSPlatform::CFileSystem;
using NSPlatform::EFileResult;
using NSPlatform::SFileStat;
using EKind = NSPlatform::SFolderEntry::EKind;

namespace
{

const CWorkspaceNavigator::CWNSpec kRootFolder{"/", ""};

std::vector<std::string> MediaFolders()
{
    std::vector<std::string> folders;
    // On failure the list is empty, which leaves "/" as the only volume and the only folder
    // IsVolumeRoot recognises.
    if (NSPlatform::CSpecialFolders::UserMediaFolders(folders) != EFileResult::kOk)
        folders.clear();
    return folders;
}

} // namespace

void CWorkspaceNavigator::GetDisplayName(std::string& name) const
{
    name = fCurrent.fName.empty() ? fCurrent.fFolder : fCurrent.fName;
}

NSVostrane::CFileSpec CWorkspaceNavigator::GetFileSpec(const CWNSpec& spec)
{
    return NSVostrane::CFileSpec(&spec);
}

CABCIcon CWorkspaceNavigator::GetIcon() const
{
    // Tested before the folder flag, since volumes are folders too and would get the folder icon.
    if (fDesktopLevel)
        return CABCIcon(CABCIcon::EKind::kVolume);
    if (fIsFolder)
        return CABCIcon(CABCIcon::EKind::kFolder);
    if (fType == kPatchFileTypeQ5.MacGetFileType())
        return CABCIcon(CABCIcon::EKind::kPatchDocument);
    if (fType == kPerformanceFileTypeQ5.MacGetFileType())
        return CABCIcon(CABCIcon::EKind::kPerformanceDocument);
    return CABCIcon(CABCIcon::EKind::kOtherFile);
}

bool CWorkspaceNavigator::ResetFolder()
{
    if (fDesktopLevel)
        fVolumePass = true;
    fIndex = 0;
    // Only discards the pass. The place is read again by the next GetNextSpec, so a folder that
    // cannot be listed fails there and not here.
    fPassRead = false;
    fEntries.clear();
    return true;
}

bool CWorkspaceNavigator::StepDown()
{
    const std::string path = fCurrent.Path();
    SFileStat info;
    // Stat follows links, so a link to a folder can be entered. The check comes before any member
    // changes, so a throw leaves the position intact.
    if (CFileSystem::Stat(path, info) != EFileResult::kOk || !info.fIsFolder)
        throw NSVostrane::XFile();
    fDesktopLevel = false;
    fVolumePass = false;
    fIsFolder = true;
    fFolder = path;
    return ResetFolder();
}

bool CWorkspaceNavigator::StepDown(const CWNSpec& spec)
{
    const CWNSpec previous = fCurrent;
    // Puts the old current entry back if StepDown throws; on success it is dismissed and the
    // entered folder stays current.
    NSVostrane::CScopeExit restore([this, &previous] { fCurrent = previous; });
    fCurrent = spec;
    const bool entered = StepDown();
    restore.Dismiss();
    return entered;
}

void CWorkspaceNavigator::StepParent()
{
    if (fDesktopLevel)
        return;
    if (IsVolumeRoot(fFolder))
    {
        fDesktopLevel = true;
        fFolder.clear();
        // Leaving any volume makes the root folder the current entry, not the volume that was
        // left.
        fCurrent = kRootFolder;
    }
    else
    {
        // From "/a/b/c" the parent is "/a/b": it becomes the folder listed, and the current entry
        // becomes the folder "/a" with the name "b".
        const std::string parent = NSPlatform::FileSpecFromPath(fFolder).fFolder;
        fCurrent = NSPlatform::FileSpecFromPath(parent);
        fFolder = parent;
    }
    fIsFolder = true;
    fIsHidden = false;
    fType = 0;
    fCreator = 0;
    ResetFolder();
}

bool CWorkspaceNavigator::GetNextSpec()
{
    if (!fPassRead)
        ReadPass();
    while (fIndex < fEntries.size())
    {
        // Counted before it is examined: an entry that fails is passed over
        // by the next call.
        const SListed& entry = fEntries[fIndex++];
        // Filled aside and taken only on success, so when ReadInfo throws, the current entry and
        // its flags still describe the last good one.
        SInfo info;
        if (!ReadInfo(entry.fSpec, entry.fKind, info))
            continue;
        fCurrent = entry.fSpec;
        TakeInfo(info);
        return true;
    }
    fVolumePass = fDesktopLevel;
    fIndex = 0;
    // The next call lists the place afresh from the disk, so changes made meanwhile appear even
    // without ResetFolder. The current entry stays the last one delivered.
    fPassRead = false;
    fEntries.clear();
    return false;
}

bool CWorkspaceNavigator::MakeWNInfo()
{
    SInfo info;
    // No listing stands behind this call, so the unknown kind forces a look at the file system.
    if (!ReadInfo(fCurrent, EKind::kUnknown, info))
        return false;
    TakeInfo(info);
    return true;
}

bool CWorkspaceNavigator::ReadInfo(const CWNSpec& spec, EKind kind, SInfo& info)
{
    // Only a regular file may be a document: a pipe, a device or a socket
    // named like one is no document, and opening it could wait for ever.
    bool regular = false;
    switch (kind)
    {
    case EKind::kFolder:
        info.fIsFolder = true;
        break;
    case EKind::kFile:
        info.fIsFolder = false;
        regular = true;
        break;
    case EKind::kOther:
        info.fIsFolder = false;
        break;
    case EKind::kLink:
    case EKind::kUnknown:
    {
        const std::string path = spec.Path();
        SFileStat stat;
        if (CFileSystem::Stat(path, stat) != EFileResult::kOk)
        {
            SFileStat link;
            const EFileResult itself = CFileSystem::LinkStat(path, link);
            // The entry itself exists but following it failed: a link whose target cannot be
            // reached, for whatever reason, is skipped.
            if (itself == EFileResult::kOk && link.fIsSymlink)
                return false;
            // Gone since the folder was listed (deleted meanwhile, or the
            // descriptor of a listing of /proc/self/fd, closed once listed):
            // there is nothing to show. Its folder gone too is a folder that
            // can no longer be read, and fails.
            SFileStat folder;
            if (itself == EFileResult::kNotFound &&
                CFileSystem::Stat(spec.fFolder, folder) == EFileResult::kOk && folder.fIsFolder)
                return false;
            throw NSVostrane::XFile();
        }
        info.fIsFolder = stat.fIsFolder;
        regular = stat.fIsFile;
        break;
    }
    }
    // The root folder has an empty name, on which front() would be undefined.
    info.fIsHidden = !spec.fName.empty() && spec.fName.front() == '.';
    // Cleared first because the lookup's outcome is not tested: folders, pipes and unregistered
    // extensions must read 0.
    info.fType = 0;
    info.fCreator = 0;
    if (regular)
        NSPlatform::CFileTypeTable::Lookup(spec.fName, info.fType, info.fCreator);
    return true;
}

void CWorkspaceNavigator::TakeInfo(const SInfo& info)
{
    fIsFolder = info.fIsFolder;
    fIsHidden = info.fIsHidden;
    fType = info.fType;
    fCreator = info.fCreator;
}

void CWorkspaceNavigator::ReadPass()
{
    // Collected aside and moved in at the end. A throw leaves fPassRead false, so the next
    // GetNextSpec tries the listing again.
    std::vector<SListed> entries;
    if (fDesktopLevel)
    {
        entries.push_back({kRootFolder, EKind::kFolder});
        for (const std::string& media : MediaFolders())
        {
            std::vector<std::string> names;
            // A media folder the user may not list holds no volume of
            // theirs: the volume list shows the others.
            if (CFileSystem::ListFolder(media, names) != EFileResult::kOk)
                continue;
            for (const std::string& name : names)
            {
                SFileStat stat;
                const CWNSpec volume{media, name};
                // Drops plain files lying beside the volumes, and volumes that cannot be examined,
                // without failing the whole list.
                if (CFileSystem::Stat(volume.Path(), stat) == EFileResult::kOk && stat.fIsFolder)
                    entries.push_back({volume, EKind::kFolder});
            }
        }
    }
    else
    {
        std::vector<NSPlatform::SFolderEntry> listed;
        if (CFileSystem::ListFolder(fFolder, listed) != EFileResult::kOk)
            throw NSVostrane::XFile();
        entries.reserve(listed.size());
        for (NSPlatform::SFolderEntry& entry : listed)
            entries.push_back({CWNSpec{fFolder, std::move(entry.fName)}, entry.fKind});
    }
    fEntries = std::move(entries);
    fIndex = 0;
    fPassRead = true;
}

bool CWorkspaceNavigator::IsVolumeRoot(const std::string& folder)
{
    if (folder == "/")
        return true;
    // With "/media/u" as a media folder, "/media/u/DISK" is a volume's root, while
    // "/media/u/DISK/a" is not.
    const std::string parent = NSPlatform::FileSpecFromPath(folder).fFolder;
    const std::vector<std::string> media = MediaFolders();
    return std::find(media.begin(), media.end(), parent) != media.end();
}
