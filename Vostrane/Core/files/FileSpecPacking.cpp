/*
 * Turns file specs and dates into big-endian bytes and back, and finds and names the volumes of
 * the mount table. Both spec readers test the magic and the length before they touch the path, and
 * then hand it to one shared path check. The stream writer goes through the memory packer, so the
 * two forms cannot drift apart. Dates are converted by a fixed offset between the 1904 and 1970
 * epochs.
 */
#include "Vostrane/Core/files/FileSpecPacking.h"

#include "Vostrane/Core/files/CMedia.h"
#include "Vostrane/Core/files/CVolumeInfo.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/draw/CMacRoman.h"
#include "platform/files/CMountTable.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace NSVostrane
{

namespace
{

// Seconds from 1 January 1904 to 1 January 1970.
constexpr s64 kDateOffset = 2082844800;

u32 Big32(const u8* p)
{
    // Each byte is widened to u32 before its shift: 0x80 or more shifted by 24 as a plain int
    // would run into the sign bit.
    return (static_cast<u32>(p[0]) << 24) | (static_cast<u32>(p[1]) << 16) |
           (static_cast<u32>(p[2]) << 8) | p[3];
}

void PutBig32(u32 value, u8* p)
{
    p[0] = static_cast<u8>(value >> 24);
    p[1] = static_cast<u8>(value >> 16);
    p[2] = static_cast<u8>(value >> 8);
    p[3] = static_cast<u8>(value);
}

NSPlatform::SFileSpec SpecFromPath(const std::string& path)
{
    // The stored bytes may hold a NUL, at which a C path call would stop and so name a different
    // file.
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        throw XBadFormat();
    NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    CheckFileSpec(spec, true);
    return spec;
}

} // namespace

void CheckFileSpec(const NSPlatform::SFileSpec& spec, bool emptyNameAllowed)
{
    if (spec.fFolder.empty() || spec.fFolder.front() != '/' ||
        spec.fFolder.find('\0') != std::string::npos)
        throw XBadFormat();
    // An empty name is judged by the flag alone; only other names go to IsValidLeafName.
    if (spec.fName.empty() ? !emptyNameAllowed : !NSPlatform::IsValidLeafName(spec.fName))
        throw XBadFormat();
}

NSPlatform::SFileSpec ReadFSSpec(CMedia* media)
{
    if (media->Read32Bit() != kPackedFileSpecMagic)
        throw XBadFormat();
    const u32 length = media->Read32Bit();
    const s64 left = static_cast<s64>(media->GetSize()) - media->GetPos();
    // Tested before the string is allocated, so a damaged length causes neither a needless
    // allocation nor a read past the end.
    if (length > kMaxPackedPathLength || static_cast<s64>(length) > left)
        throw XBadFormat();
    std::string path(length, '\0');
    media->Read(static_cast<TMediaPos>(length), path.data());
    return SpecFromPath(path);
}

void WriteFSSpec(CMedia* media, const NSPlatform::SFileSpec& spec)
{
    std::unique_ptr<u8[]> packed;
    const s32 length = PackFSSpec(spec, packed);
    media->Write(length, packed.get());
}

s32 PackFSSpec(const NSPlatform::SFileSpec& spec, std::unique_ptr<u8[]>& out)
{
    const std::string path = spec.Path();
    // The same limit as in the readers, since a longer path could be written but not read back. A
    // path of 5 bytes packs into 13.
    if (path.size() > kMaxPackedPathLength)
        throw XBase();
    const u32 length = static_cast<u32>(path.size());
    out.reset(new u8[length + 8]);
    PutBig32(kPackedFileSpecMagic, out.get());
    PutBig32(length, out.get() + 4);
    std::memcpy(out.get() + 8, path.data(), length);
    return static_cast<s32>(length + 8);
}

// The bytes must be complete: 8 of header, then as many as the length field says.
NSPlatform::SFileSpec UnpackFSSpec(const u8* packed)
{
    if (Big32(packed) != kPackedFileSpecMagic)
        throw XBadFormat();
    const u32 length = Big32(packed + 4);
    if (length > kMaxPackedPathLength)
        throw XBadFormat();
    return SpecFromPath(std::string(reinterpret_cast<const char*>(packed + 8), length));
}

u32 GetNowDate()
{
    return DateFromUnixTime(static_cast<s64>(std::time(nullptr)));
}

bool GetVolumeInfo(u16 index, NSPlatform::SMountEntry* volume, char* name)
{
    std::vector<NSPlatform::SMountEntry> table;
    // The table is read anew on each call, so an index can mean another volume once mounts have
    // changed.
    if (NSPlatform::CMountTable::Read(table) != NSPlatform::EFileResult::kOk)
        throw XFile();
    const std::vector<NSPlatform::SMountEntry> volumes = NSPlatform::CMountTable::Volumes(table);
    if (index >= volumes.size())
        return false;
    *volume = volumes[index];
    GetVolumeName(volume->fMountPoint, name);
    return true;
}

void GetVolumeName(const std::string& mountPoint, char* name)
{
    const std::size_t slash = mountPoint.find_last_of('/');
    // "/Volumes/Data" gives "Data". The root is kept whole, since nothing follows its only slash.
    const std::string leaf =
        mountPoint == "/" || slash == std::string::npos ? mountPoint : mountPoint.substr(slash + 1);
    const std::string macRoman = NSPlatform::CMacRoman::FromUtf8(leaf);
    // Cut after the conversion, because the limit counts Mac Roman bytes; cutting the UTF-8 text
    // could split a character.
    const std::size_t length =
        std::min(macRoman.size(), static_cast<std::size_t>(CVolumeInfo::kVolumeNameSize - 1));
    std::memcpy(name, macRoman.data(), length);
    name[length] = 0;
}

u32 DateFromUnixTime(s64 unixSeconds)
{
    // Unix time 0 becomes 2082844800. Times before 1904 read 0, and those after Unix time
    // 2212122495 read UINT32_MAX, so such dates do not convert back to the original time.
    const s64 date = unixSeconds + kDateOffset;
    if (date < 0)
        return 0;
    if (date > static_cast<s64>(UINT32_MAX))
        return UINT32_MAX;
    return static_cast<u32>(date);
}

s64 UnixTimeFromDate(u32 date)
{
    return static_cast<s64>(date) - kDateOffset;
}

void PackDate(u32 date, u8* out)
{
    PutBig32(date, out);
    std::memset(out + 4, 0, 4);
}

u32 UnpackDate(const u8* packed)
{
    return Big32(packed);
}

} // namespace NSVostrane
