#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "platform/files/SFileSpec.h"
#include "platform/files/SMountEntry.h"

#include <memory>

// The packed form of a file spec, as the preferences store it; all
// integers big-endian:
//
//   offset 0  4  magic 0xF11E54EC
//          4  4  n, the length of the path
//          8  n  the full path (folder, '/', leaf name), at most 64 KiB
//
// and the packed form of a date.
namespace NSVostrane
{

class CMedia;

constexpr u32 kPackedFileSpecMagic = 0xF11E54EC;
constexpr u32 kMaxPackedPathLength = 64 * 1024;

// Reads a packed file spec at the stream's position. XBadFormat for a
// wrong magic (after reading only the magic), a path longer than 64 KiB or
// than the stream still holds, or a path that is not absolute or whose leaf
// name is refused. The named file need not exist.
NSPlatform::SFileSpec ReadFSSpec(CMedia* media);
// Writes the n + 8 bytes with one Write of the stream.
void WriteFSSpec(CMedia* media, const NSPlatform::SFileSpec& spec);
// The packed form in a new buffer; answers its length.
s32 PackFSSpec(const NSPlatform::SFileSpec& spec, std::unique_ptr<u8[]>& out);
// Reads a packed file spec from memory; the same checks as ReadFSSpec.
NSPlatform::SFileSpec UnpackFSSpec(const u8* packed);
// XBadFormat unless the folder is absolute and the leaf name a valid one
// (an empty leaf name is allowed where emptyNameAllowed: a folder's own spec).
void CheckFileSpec(const NSPlatform::SFileSpec& spec, bool emptyNameAllowed);

// The volume at the index (0-based, in NSPlatform::CMountTable's order: the
// root's first) and its name into `name` (CVolumeInfo::kVolumeNameSize bytes,
// Mac Roman, terminated): the last part of its mount point, "/" for the
// root. False when there is no volume at the index; XFile when the mount
// table cannot be read.
bool GetVolumeInfo(u16 index, NSPlatform::SMountEntry* volume, char* name);
// The name GetVolumeInfo gives the volume mounted at the absolute path.
void GetVolumeName(const std::string& mountPoint, char* name);

// Seconds since 1 January 1904, as the design's dates count.
u32 GetNowDate();
u32 DateFromUnixTime(s64 unixSeconds);
s64 UnixTimeFromDate(u32 date);
// 8 bytes: the date big-endian, then four zero bytes.
void PackDate(u32 date, u8* out);
u32 UnpackDate(const u8* packed);

} // namespace NSVostrane
