/*
 * Holds a folder path with a leaf name and asks the file system afresh about the item, so answers
 * can change between calls. The name is kept in UTF-8 and converted to Mac Roman on the way out
 * and back on the way in. Operations that replace the spec or its name build the new value in a
 * local and move it in after the checks pass. Which exception a failed file system call raises
 * depends on the method.
 */
#include "Vostrane/Core/files/CFileSpec.h"

#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/files/FileResultHelpers.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CFileTypeTable.h"
#include "platform/files/CMountTable.h"
#include "platform/files/CPosixFile.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace NSVostrane
{

using NSPlatform::CFileSystem;
using NSPlatform::EFileResult;
using NSPlatform::SFileSpec;

namespace
{

// Cuts at 255 bytes, so out needs 256 with the terminator.
void CopyName(const std::string& name, char* out)
{
    const std::size_t length = name.size() < static_cast<std::size_t>(CFileSpec::kMaxNameLength)
                                   ? name.size()
                                   : CFileSpec::kMaxNameLength;
    std::memcpy(out, name.data(), length);
    out[length] = 0;
}

// A missing item gives XFileNotFound only when the flag is set; otherwise it ends in XFile like
// other failures.
NSPlatform::SFileStat StatOrThrow(const std::string& path, bool notFoundIsOwnClass)
{
    NSPlatform::SFileStat info;
    const EFileResult result = CFileSystem::Stat(path, info);
    if (result == EFileResult::kNotFound && notFoundIsOwnClass)
        throw XFileNotFound();
    if (result != EFileResult::kOk)
        throw XFile();
    return info;
}

} // namespace

CFileSpec::CFileSpec(const SFileSpec* spec) : fMacFSSpec(*spec)
{
    CheckFileSpec(fMacFSSpec, false);
}

CFileSpec::CFileSpec(CMedia* media) : fMacFSSpec(ReadFSSpec(media)) {}

// The root folder with an empty name is a placeholder until Unpack replaces it; if Unpack throws,
// construction fails and no object carries it.
CFileSpec::CFileSpec(const u8* packed) : fMacFSSpec{"/", ""}
{
    Unpack(packed);
}

void CFileSpec::Unpack(const u8* packed)
{
    SFileSpec spec = UnpackFSSpec(packed);
    if (!CFileSystem::Exists(spec.Path()))
        throw XFileNotFound();
    fMacFSSpec = std::move(spec);
}

s32 CFileSpec::Pack(std::unique_ptr<u8[]>& out) const
{
    return PackFSSpec(fMacFSSpec, out);
}

void CFileSpec::Write(CMedia* media) const
{
    WriteFSSpec(media, fMacFSSpec);
}

void CFileSpec::GetFileNameWithExtension(char* out) const
{
    CopyName(NSPlatform::CMacRoman::FromUtf8(fMacFSSpec.fName), out);
}

void CFileSpec::GetFileNameOnly(char* out) const
{
    CopyName(NSPlatform::CMacRoman::FromUtf8(fMacFSSpec.fName), out);
}

void CFileSpec::GetUserFriendlyFileName(char* out) const
{
    CopyName(NSPlatform::CMacRoman::FromUtf8(fMacFSSpec.fName), out);
}

int CFileSpec::SetFileNameWithExtension(const char* name)
{
    if (name == nullptr)
        return EINVAL;
    // Converted before the check because the UTF-8 form is the one stored and used in paths.
    std::string native = NSPlatform::CMacRoman::ToUtf8(name);
    if (!NSPlatform::IsValidLeafName(native))
        return EINVAL;
    fMacFSSpec.fName = std::move(native);
    return 0;
}

void CFileSpec::ExtractExtension(const char* name, char* extension)
{
    char base[kMaxNameLength + 1];
    FilenameWithExtensionToParts(name, base, extension);
}

void CFileSpec::FilenameWithExtensionToParts(const char* name, char* base, char* extension)
{
    // Works on a copy, so name may point at one of the output buffers.
    const std::string whole = name != nullptr ? name : "";
    const auto dot = whole.rfind('.');
    extension[0] = 0;
    // For "photo.jpeg" the dot is at 5 and 10 - 5 = 5 fits, giving "photo" and ".jpeg". For
    // "a.longsuffix" 12 - 1 = 11 is too long, so the whole name goes to base. A name such as
    // ".txt" gives an empty base.
    if (dot != std::string::npos &&
        whole.size() - dot <= static_cast<std::size_t>(kMaxExtensionLength))
    {
        CopyName(whole.substr(0, dot), base);
        std::memcpy(extension, whole.data() + dot, whole.size() - dot);
        extension[whole.size() - dot] = 0;
        return;
    }
    CopyName(whole, base);
}

bool CFileSpec::IsEqual(const CFileSpec* other) const
{
    return MacAreFSSpecsEqual(&fMacFSSpec, &other->fMacFSSpec);
}

bool CFileSpec::MacAreFSSpecsEqual(const SFileSpec* a, const SFileSpec* b)
{
    // Paths are compared as text, so two routes to one file through a link count as different.
    return a->fFolder == b->fFolder && a->fName == b->fName;
}

void CFileSpec::MacGetFSSpec(SFileSpec* out) const
{
    *out = fMacFSSpec;
}

u64 CFileSpec::MacGetVolumeID() const
{
    return StatOrThrow(fMacFSSpec.fFolder, false).fDevice;
}

u64 CFileSpec::MacGetDirID() const
{
    return StatOrThrow(fMacFSSpec.fFolder, false).fInode;
}

void CFileSpec::MacGetVolumeName(char* name) const
{
    std::string folder;
    std::vector<NSPlatform::SMountEntry> table;
    // Links in the folder path are resolved first, since mount points are compared as text.
    if (CFileSystem::RealPath(fMacFSSpec.fFolder, folder) != EFileResult::kOk ||
        NSPlatform::CMountTable::Read(table) != EFileResult::kOk)
        throw XBase();
    // The longest mount point over the folder holds it; of two on the same
    // point the later hides the earlier.
    const NSPlatform::SMountEntry* holder = nullptr;
    for (const NSPlatform::SMountEntry& mount : table)
    {
        const std::string& point = mount.fMountPoint;
        // The character after the prefix must be '/', or "/mnt/data" would claim "/mnt/data2". The
        // root is tested apart because its slash is itself the whole prefix: for "/home" the
        // character after it is 'h'.
        const bool over =
            point == "/" || folder == point ||
            (folder.size() > point.size() && folder.compare(0, point.size(), point) == 0 &&
             folder[point.size()] == '/');
        if (over && (holder == nullptr || point.size() >= holder->fMountPoint.size()))
            holder = &mount;
    }
    if (holder == nullptr)
        throw XBase();
    GetVolumeName(holder->fMountPoint, name);
}

void CFileSpec::Resolve()
{
    NSPlatform::SFileStat link;
    const EFileResult result = CFileSystem::LinkStat(fMacFSSpec.Path(), link);
    // A missing item or one that is no link is left alone without an error.
    if (result == EFileResult::kNotFound || (result == EFileResult::kOk && !link.fIsSymlink))
        return;
    std::string target;
    if (result != EFileResult::kOk ||
        CFileSystem::RealPath(fMacFSSpec.Path(), target) != EFileResult::kOk)
        throw XFile();
    SFileSpec resolved = NSPlatform::FileSpecFromPath(target);
    // A target without a leaf name cannot be held as a file spec; testing before the move keeps
    // the old spec on failure.
    if (resolved.fName.empty())
        throw XFile();
    fMacFSSpec = std::move(resolved);
}

bool CFileSpec::DoesFileExist() const
{
    // Opening tests permission as well as presence, so an existing file that may not be read
    // answers false.
    NSPlatform::CPosixFile file;
    return file.Open(fMacFSSpec.Path(), NSPlatform::CPosixFile::EMode::kRead) == EFileResult::kOk;
}

CUnknownFileType CFileSpec::GetFileType() const
{
    const NSPlatform::SFileStat info = StatOrThrow(fMacFSSpec.Path(), true);
    u32 type = 0;
    u32 creator = 0;
    // Folders are not looked up, so a folder named "a.txt" reports type 0.
    if (!info.fIsFolder)
        NSPlatform::CFileTypeTable::Lookup(fMacFSSpec.fName, type, creator);
    return CUnknownFileType(type);
}

CFileCreator CFileSpec::MacGetCreator() const
{
    // Unlike in GetFileType, a missing file gives XFile here.
    const NSPlatform::SFileStat info = StatOrThrow(fMacFSSpec.Path(), false);
    u32 type = 0;
    u32 creator = 0;
    if (!info.fIsFolder)
        NSPlatform::CFileTypeTable::Lookup(fMacFSSpec.fName, type, creator);
    return CFileCreator(creator);
}

std::unique_ptr<CFileInfo> CFileSpec::GetFileInfo() const
{
    return CFileInfo::FromPath(fMacFSSpec.Path());
}

void CFileSpec::SetFileInfo(const CFileInfo* info)
{
    const EFileResult result = CFileSystem::SetModificationTime(
        fMacFSSpec.Path(), static_cast<std::time_t>(UnixTimeFromDate(info->fModificationDate)));
    ThrowForFileFailure<XFileNotFound, XFile>(result, EFileResult::kNotFound);
}

void CFileSpec::DeletePhysicalFile() const
{
    const EFileResult result = CFileSystem::DeleteFile(fMacFSSpec.Path());
    // A file that is already gone is what the caller asked for.
    if (result != EFileResult::kNotFound)
        ThrowForFileFailure<XFileLocked, XBase>(result, EFileResult::kLocked);
}

std::unique_ptr<CMedia> CFileSpec::CreateMedia() const
{
    return std::make_unique<COpenFile>(this);
}

std::unique_ptr<CABCMediaSpec> CFileSpec::Clone() const
{
    // Copies the spec without asking the file system, so a file that does not exist can be cloned
    // too.
    return std::make_unique<CFileSpec>(*this);
}

} // namespace NSVostrane
