#pragma once

#include "Vostrane/Core/files/CFileVersion.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <memory>

// A resource file, opened by this object (and closed when it is destroyed)
// or borrowed. Every lookup looks in this file only and leaves the current
// resource file as it found it. Main thread only.
namespace NSVostrane
{

class CFileSpec;
class CMemoryMedia;

class COpenResourceFile
{
public:
    static constexpr s16 kNoFile = -1;

    // Borrows an open resource file.
    explicit COpenResourceFile(s16 refNum);
    // The application's own file is borrowed from the application; any other
    // file's resources are opened (the file itself when it is a resource
    // file, else "<file>.rsrc"). XFileNotFound when there is none,
    // XOpenFailed when they cannot be read.
    explicit COpenResourceFile(const CFileSpec* file);
    ~COpenResourceFile();
    COpenResourceFile(const COpenResourceFile&) = delete;
    COpenResourceFile& operator=(const COpenResourceFile&) = delete;

    bool DoesExist(const char* type, s16 id) const;
    s32 GetSize(const char* type, s16 id) const;
    // A new stream (the caller owns it) with a copy of the resource's bytes;
    // an empty resource gives an empty stream (and GetSize 0).
    std::unique_ptr<CMemoryMedia> Read(const char* type, s16 id) const;
    // Copies at most maxCount bytes into the buffer; *count is the number copied.
    void Read(const char* type, s16 id, u8* buffer, s32* count, s32 maxCount) const;
    // Entry index % 100 (counted from 1) of the string list "STR#"
    // 128 + index / 100, at most maxLength characters and a terminator
    // (the buffer holds maxLength + 1 bytes); empty for a missing entry.
    void ReadString(s16 index, char* buffer, s32 maxLength) const;
    s16 MacGetRefNum() const { return fRefNum; }

    // From the version resource "vers" 1: fills the parts it states and
    // answers its short version string. XNotFound without one.
    std::unique_ptr<char[]> MacGetFileVersion(u16* major, u16* minor, u16* revision,
                                              u16* internalStage, EStage* stage) const;
    CFileVersion GetFileVersion() const;
    // Never fails: a missing or unreadable resource gives 666.666.666,
    // internal stage 666, release, build 666.
    CVostraneFileVersion GetVostraneFileVersion() const;

private:
    bool fCloseOnDeleteFlag = false;
    s16 fRefNum = kNoFile;
};

} // namespace NSVostrane
