#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/files/SFileSpec.h"

#include <memory>

// A folder, named by its parent folder's path and its own name (the root is
// "/" with an empty name). Names given to it never reach outside it: a name
// that is empty, "." or "..", or holds '/' or NUL is refused. Everything it
// hands out from New..., MacNew..., Build... and Create... belongs to the
// caller. Main thread only.
namespace NSVostrane
{

class CFileInfo;
class CFileSpec;
class CMedia;

class CDirSpec
{
public:
    // XBadFormat for a relative path or a bad name.
    explicit CDirSpec(const NSPlatform::SFileSpec* spec);
    // Reads a packed file spec from the stream (ReadFSSpec).
    explicit CDirSpec(CMedia* media);
    CDirSpec(const CDirSpec&) = default;
    CDirSpec& operator=(const CDirSpec&) = default;
    virtual ~CDirSpec() = default;

    void Write(CMedia* media) const;
    bool IsEqual(const CDirSpec* other) const;
    // The folder's own inode number; XFile when it cannot be examined.
    u64 MacGetDirID() const;
    // The parent folder's inode number; XFile when it cannot be examined.
    u64 MacGetParentDirID() const;
    // The folder's device number; XFile when it cannot be examined.
    u64 MacGetVolumeID() const;
    void MacGetFSSpec(NSPlatform::SFileSpec* out) const;
    // The folder's full path.
    std::string GetPath() const { return fMacFSSpec.Path(); }
    // The folder's name, terminated (256 bytes suffice).
    void GetDirectoryName(char* out) const;

    // Makes this the named item inside the folder. XBadFormat for a bad
    // name, XFile when this folder cannot be examined.
    void GoDownTree(const char* name);
    // Makes this the parent folder (the root stays the root).
    void GoUpTree();
    // A file inside the folder, which need not exist. XBadFormat for a bad
    // name, XFile when the folder cannot be examined.
    std::unique_ptr<CFileSpec> BuildFileSpecForFileInDir(const char* name) const;
    // False for a missing item or a refused name; XFile for other errors.
    bool DoesDirItemExist(const char* name) const;
    // XBase when the subfolder cannot be made.
    std::unique_ptr<CDirSpec> CreatePhysicalDirectory(const char* name) const;
    // The item at the index (0-based, names in byte order): true and a new
    // record; false and null past the end. XFile when the folder cannot be read.
    bool MacGetFileInfoByIndex(u16 index, std::unique_ptr<CFileInfo>* out) const;

    // $XDG_CONFIG_HOME/<program>/ (see NSPlatform::CSpecialFolders), made
    // when missing; XFile on failure.
    static std::unique_ptr<CDirSpec> NewFromPreferenceFolder();
    static std::unique_ptr<CDirSpec> NewFromTemporaryFolder();
    // The folder of a special type: 'pref', 'temp' or 'desk'; XFile for
    // any other type, which this system does not have.
    static std::unique_ptr<CDirSpec> MacNewFromSpecialFolder(u32 folderType);
    // ~/Desktop, not made when missing (XFile).
    static std::unique_ptr<CDirSpec> NewFromDesktopFolder();
    static std::unique_ptr<CDirSpec> NewFromCurrentDirectory();
    // The root of the single file tree for index 0; XFile for other indexes.
    static std::unique_ptr<CDirSpec> NewFromVolumeIndex(u16 index);
    static std::unique_ptr<CDirSpec> NewParentDirForFile(const CFileSpec* file);
    // The named file in the preferences folder.
    static std::unique_ptr<CFileSpec> NewFromPreferenceFolder(const char* name);

private:
    NSPlatform::SFileSpec fMacFSSpec;
};

} // namespace NSVostrane
