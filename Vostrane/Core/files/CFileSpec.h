#pragma once

#include "Vostrane/Core/files/CABCMediaSpec.h"
#include "Vostrane/Core/files/CFileCreator.h"
#include "Vostrane/Core/files/CUnknownFileType.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "platform/files/SFileSpec.h"

#include <memory>

// A file named by its folder path and leaf name; the file need not exist.
// The leaf name can never name anything outside the folder: a name that is
// empty, "." or "..", or holds '/' or NUL is refused. Type and creator codes
// come from the extension (see CFileType::Register). Main thread only.
namespace NSVostrane
{

class CFileInfo;
class CMedia;

class CFileSpec : public CABCMediaSpec
{
public:
    // The longest leaf name the text operations hand out, in bytes.
    static constexpr int kMaxNameLength = 255;
    // The longest extension, dot included.
    static constexpr int kMaxExtensionLength = 8;

    // XBadFormat for a relative folder or a bad leaf name.
    explicit CFileSpec(const NSPlatform::SFileSpec* spec);
    // Reads a packed file spec from the stream (ReadFSSpec).
    explicit CFileSpec(CMedia* media);
    // Unpacks a packed file spec from memory; the file must exist.
    explicit CFileSpec(const u8* packed);
    CFileSpec(const CFileSpec& other) = default;
    CFileSpec& operator=(const CFileSpec& other) = default;
    ~CFileSpec() override = default;

    // Replaces the file spec; XBadFormat for a bad form, XFileNotFound
    // when the named file does not exist. A failure leaves it as it was.
    void Unpack(const u8* packed);
    // The packed file spec in a new buffer; answers its length.
    s32 Pack(std::unique_ptr<u8[]>& out) const;
    void Write(CMedia* media) const;

    // Each copies the whole leaf name, extension included, terminated
    // (kMaxNameLength + 1 bytes suffice), as Mac Roman text: the file
    // system's UTF-8 name converted, '?' for each letter Mac Roman lacks.
    // The object itself keeps the file system's name, so such a file still
    // opens and saves under its own name.
    void GetFileNameWithExtension(char* out) const;
    void GetFileNameOnly(char* out) const;
    void GetUserFriendlyFileName(char* out) const;
    // Names another item of the same folder by a Mac Roman name, stored as
    // its UTF-8 form. Answers 0, or a non-zero error code (and leaves the
    // file spec) for a name that is refused.
    int SetFileNameWithExtension(const char* name);

    static void ExtractExtension(const char* name, char* extension);
    // Splits at the last '.', when the text from it (dot included) has at
    // most 8 characters; else the base is the whole name and the extension
    // empty. base needs kMaxNameLength + 1 bytes, extension 9.
    static void FilenameWithExtensionToParts(const char* name, char* base, char* extension);

    bool IsEqual(const CFileSpec* other) const;
    // Same folder path and the same leaf name, byte for byte.
    static bool MacAreFSSpecsEqual(const NSPlatform::SFileSpec* a, const NSPlatform::SFileSpec* b);
    void MacGetFSSpec(NSPlatform::SFileSpec* out) const;
    const NSPlatform::SFileSpec& GetSpec() const { return fMacFSSpec; }
    // The device number and the inode number of the folder; XFile when the
    // folder cannot be examined.
    u64 MacGetVolumeID() const;
    u64 MacGetDirID() const;
    // The name of the mount that holds the file's folder, as GetVolumeInfo
    // names volumes (CVolumeInfo::kVolumeNameSize bytes). XBase when the
    // folder or the mount table cannot be read.
    void MacGetVolumeName(char* name) const;

    // When the file is a symbolic link, makes this its final target; XFile
    // when a link cannot be followed.
    void Resolve();
    // True when the file can be opened for reading.
    bool DoesFileExist() const;
    // From the extension; XFileNotFound when the file is missing.
    CUnknownFileType GetFileType() const;
    // From the extension; XFile when the file cannot be examined.
    CFileCreator MacGetCreator() const;
    // A new record of what the file system says of the item.
    std::unique_ptr<CFileInfo> GetFileInfo() const;
    // Sets the modification date. Type, creator and the invisible flag
    // follow from the name on this system, and a creation date cannot be set.
    void SetFileInfo(const CFileInfo* info);
    // A missing file is no error; XFileLocked when refused, else XBase.
    void DeletePhysicalFile() const;

    std::unique_ptr<CMedia> CreateMedia() const override;
    std::unique_ptr<CABCMediaSpec> Clone() const override;

private:
    NSPlatform::SFileSpec fMacFSSpec;
};

} // namespace NSVostrane
