/*
 * Represents a folder as a parent path plus a name and derives paths, neighbouring folders and
 * file specs from it. The object holds only that spec, no open handle, so the folder can vanish at
 * any time and methods that need it examine the disk again on each call. Names from callers are
 * checked before being joined to the path. The New... functions get a path, mostly from
 * CSpecialFolders, and pass it through FromPath.
 */
#include "Vostrane/Core/files/CDirSpec.h"

#include "Vostrane/Core/files/CFileInfo.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CSpecialFolders.h"

#include <cstring>
#include <vector>

namespace NSVostrane
{

using NSPlatform::CFileSystem;
using NSPlatform::EFileResult;
using NSPlatform::SFileSpec;

namespace
{

constexpr u32 kPreferencesFolder = 0x70726566; // 'pref'
constexpr u32 kTemporaryFolder = 0x74656D70;   // 'temp'
constexpr u32 kDesktopFolder = 0x6465736B;     // 'desk'

// Also serves as a plain existence check: several callers ignore the record and rely on the XFile
// thrown for a missing item or one that is not a folder.
NSPlatform::SFileStat StatFolder(const std::string& path)
{
    NSPlatform::SFileStat info;
    if (CFileSystem::Stat(path, info) != EFileResult::kOk || !info.fIsFolder)
        throw XFile();
    return info;
}

void CheckName(const char* name)
{
    if (name == nullptr || !NSPlatform::IsValidLeafName(name))
        throw XBadFormat();
}

// Takes the lookup's result along with the path, so that each caller's failure becomes XFile in
// one place, before the path is used.
std::unique_ptr<CDirSpec> FromPath(EFileResult result, const std::string& path)
{
    if (result != EFileResult::kOk)
        throw XFile();
    const SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    return std::make_unique<CDirSpec>(&spec);
}

} // namespace

CDirSpec::CDirSpec(const SFileSpec* spec) : fMacFSSpec(*spec)
{
    CheckFileSpec(fMacFSSpec, true);
}

CDirSpec::CDirSpec(CMedia* media) : fMacFSSpec(ReadFSSpec(media)) {}

void CDirSpec::Write(CMedia* media) const
{
    WriteFSSpec(media, fMacFSSpec);
}

bool CDirSpec::IsEqual(const CDirSpec* other) const
{
    return CFileSpec::MacAreFSSpecsEqual(&fMacFSSpec, &other->fMacFSSpec);
}

// Inode numbers are unique only within one device, so compare them together with MacGetVolumeID.
u64 CDirSpec::MacGetDirID() const
{
    return StatFolder(fMacFSSpec.Path()).fInode;
}

u64 CDirSpec::MacGetParentDirID() const
{
    return StatFolder(fMacFSSpec.fFolder).fInode;
}

u64 CDirSpec::MacGetVolumeID() const
{
    return StatFolder(fMacFSSpec.Path()).fDevice;
}

void CDirSpec::MacGetFSSpec(SFileSpec* out) const
{
    *out = fMacFSSpec;
}

// Longer names are cut: 300 bytes become 255 plus the terminator, filling 256. The root gives an
// empty string.
void CDirSpec::GetDirectoryName(char* out) const
{
    const std::size_t length = fMacFSSpec.fName.size() < 255 ? fMacFSSpec.fName.size() : 255;
    std::memcpy(out, fMacFSSpec.fName.data(), length);
    out[length] = 0;
}

// Both checks come before the assignment, so a throw leaves the object unchanged. {"/home/ann",
// "Docs"} with "Old" becomes {"/home/ann/Docs", "Old"}. Only the current folder is examined; the
// new one may be missing, and a later call then throws.
void CDirSpec::GoDownTree(const char* name)
{
    CheckName(name);
    StatFolder(fMacFSSpec.Path());
    fMacFSSpec = SFileSpec{fMacFSSpec.Path(), name};
}

// The parent path is split again into folder and name: {"/home/ann", "Docs"} becomes {"/home",
// "ann"}. An empty name marks the root, which has nowhere to go.
void CDirSpec::GoUpTree()
{
    if (!fMacFSSpec.fName.empty())
        fMacFSSpec = NSPlatform::FileSpecFromPath(fMacFSSpec.fFolder);
}

std::unique_ptr<CFileSpec> CDirSpec::BuildFileSpecForFileInDir(const char* name) const
{
    CheckName(name);
    StatFolder(fMacFSSpec.Path());
    const SFileSpec spec{fMacFSSpec.Path(), name};
    return std::make_unique<CFileSpec>(&spec);
}

bool CDirSpec::DoesDirItemExist(const char* name) const
{
    if (name == nullptr || !NSPlatform::IsValidLeafName(name))
        return false;
    NSPlatform::SFileStat info;
    const EFileResult result =
        CFileSystem::LinkStat(SFileSpec{fMacFSSpec.Path(), name}.Path(), info);
    if (result == EFileResult::kNotFound)
        return false;
    // Only a definite "not found" counts as absent; any other error throws, so that an unexamined
    // item is not taken for a free name.
    if (result != EFileResult::kOk)
        throw XFile();
    return true;
}

std::unique_ptr<CDirSpec> CDirSpec::CreatePhysicalDirectory(const char* name) const
{
    if (name == nullptr || !NSPlatform::IsValidLeafName(name))
        throw XBase();
    const SFileSpec spec{fMacFSSpec.Path(), name};
    if (CFileSystem::MakeFolder(spec.Path()) != EFileResult::kOk)
        throw XBase();
    return std::make_unique<CDirSpec>(&spec);
}

// The whole folder is listed on every call, so walking n items by index reads it n + 1 times. With
// three names, 0 to 2 give a record and 3 gives false.
bool CDirSpec::MacGetFileInfoByIndex(u16 index, std::unique_ptr<CFileInfo>* out) const
{
    out->reset();
    std::vector<std::string> names;
    if (CFileSystem::ListFolder(fMacFSSpec.Path(), names) != EFileResult::kOk)
        throw XFile();
    if (index >= names.size())
        return false;
    *out = CFileInfo::FromPath(SFileSpec{fMacFSSpec.Path(), names[index]}.Path());
    return true;
}

std::unique_ptr<CDirSpec> CDirSpec::NewFromPreferenceFolder()
{
    std::string path;
    const EFileResult result = NSPlatform::CSpecialFolders::PreferencesFolder(path);
    return FromPath(result, path);
}

std::unique_ptr<CDirSpec> CDirSpec::NewFromTemporaryFolder()
{
    std::string path;
    const EFileResult result = NSPlatform::CSpecialFolders::TemporaryFolder(path);
    return FromPath(result, path);
}

std::unique_ptr<CDirSpec> CDirSpec::MacNewFromSpecialFolder(u32 folderType)
{
    switch (folderType)
    {
    case kPreferencesFolder:
        return NewFromPreferenceFolder();
    case kTemporaryFolder:
        return NewFromTemporaryFolder();
    case kDesktopFolder:
        return NewFromDesktopFolder();
    default:
        throw XFile();
    }
}

std::unique_ptr<CDirSpec> CDirSpec::NewFromDesktopFolder()
{
    std::string path;
    const EFileResult result = NSPlatform::CSpecialFolders::DesktopFolder(path);
    return FromPath(result, path);
}

std::unique_ptr<CDirSpec> CDirSpec::NewFromCurrentDirectory()
{
    std::string path;
    const EFileResult result = NSPlatform::CSpecialFolders::CurrentFolder(path);
    return FromPath(result, path);
}

std::unique_ptr<CDirSpec> CDirSpec::NewFromVolumeIndex(u16 index)
{
    if (index != 0)
        throw XFile();
    return FromPath(EFileResult::kOk, "/");
}

std::unique_ptr<CDirSpec> CDirSpec::NewParentDirForFile(const CFileSpec* file)
{
    // The file itself is not examined, only its folder, which must exist.
    const std::string folder = file->GetSpec().fFolder;
    StatFolder(folder);
    return FromPath(EFileResult::kOk, folder);
}

std::unique_ptr<CFileSpec> CDirSpec::NewFromPreferenceFolder(const char* name)
{
    // The temporary folder object may go at once, since the file spec is built from its own copy
    // of the path. A bad name throws XBadFormat here, an unavailable folder XFile.
    return NewFromPreferenceFolder()->BuildFileSpecForFileInDir(name);
}

} // namespace NSVostrane
