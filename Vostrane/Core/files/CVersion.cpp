/*
 * Converts versions between packed forms, text and one comparable number. The equality and
 * ordering tests compare GetLongVersion, so the stages play no part in them; the range and major
 * checks come from the base class. Pack and Unpack define the stored bytes, which the media
 * constructor and Write carry over a stream.
 */
#include "Vostrane/Core/files/CVersion.h"

#include "Vostrane/Core/files/CMedia.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <cstdio>

namespace NSVostrane
{

namespace
{

// The longest text from byte-sized parts, such as 255.255.255Dev255, has 17 characters and fits.
// GetString's caller must supply this much room.
constexpr std::size_t kTextRoom = 32;

} // namespace

CVersion::CVersion(u16 packed)
    : CVersionParts(static_cast<u8>((packed >> 8) & 0x0F), static_cast<u8>((packed >> 4) & 0x0F),
                    static_cast<u8>(packed & 0x0F))
{
}

// A minorAndBugRev of 0x23 gives minor 2 and revision 3. The record's stage and nonRelRev are not
// taken over, so the stage stays at release.
CVersion::CVersion(NumVersion version)
    : CVersionParts(version.majorRev, static_cast<u8>(version.minorAndBugRev >> 4),
                    static_cast<u8>(version.minorAndBugRev & 0x0F))
{
}

CVersion::CVersion(CMedia* media)
{
    u8 packed[kPackedSize] = {};
    media->Read(kPackedSize, packed);
    if (!Unpack(packed))
        throw XBadFormat();
}

u16 CVersion::GetMajorMinorInHiLoByte() const
{
    return static_cast<u16>((fMajor << 8) | fMinor);
}

u32 CVersion::GetLongVersion() const
{
    // Each part fills its own byte, so parts cannot run into each other: 1.2.3 gives 0x010203, or
    // 66051.
    return (static_cast<u32>(fMajor) << 16) | (static_cast<u32>(fMinor) << 8) | fRevision;
}

void CVersion::Pack(u8* out) const
{
    out[0] = kMarker;
    out[1] = fMajor;
    out[2] = fMinor;
    out[3] = fRevision;
    out[4] = 0;
}

void CVersion::Write(CMedia* media) const
{
    u8 packed[kPackedSize];
    Pack(packed);
    media->Write(kPackedSize, packed);
}

bool CVersion::Unpack(const u8* packed)
{
    // Checked before a part is assigned, so a refused block leaves the version as it was.
    if (packed[0] != kMarker)
        return false;
    fMajor = packed[1];
    fMinor = packed[2];
    fRevision = packed[3];
    return true;
}

void CVersion::Pack2ByteMajorMinor(u8* out) const
{
    out[0] = fMajor;
    out[1] = fMinor;
}

void CVersion::Unpack2ByteMajorMinor(const u8* packed)
{
    fMajor = packed[0];
    fMinor = packed[1];
    // The two bytes carry neither revision nor stage, so both are reset; otherwise values from
    // before would survive.
    fRevision = 0;
    fStage = EStage::kRelease;
}

bool CVersion::IsNewEnough(const CVersion& other) const
{
    // An equal version counts as new enough.
    return GetLongVersion() >= other.GetLongVersion();
}

bool CVersion::IsSupported(const CVersion& other) const
{
    return GetLongVersion() <= other.GetLongVersion();
}

bool CVersion::IsEqual(const CVersion& other) const
{
    return GetLongVersion() == other.GetLongVersion();
}

bool CVersion::IsCompatible(const CVersion& minimum, const CVersion& maximum) const
{
    // Only the major of the maximum counts: with a maximum of 2.1, version 2.9 still passes.
    return IsWithin(minimum, maximum);
}

bool CVersion::IsCompatible(const CVersion& other) const
{
    return HasSameMajor(other);
}

void CVersion::GetString(char* out, EStringFormat format) const
{
    switch (format)
    {
    case kMajorDotMinor:
    case kMajorDotZeroPadMinor:
        std::snprintf(out, kTextRoom, "%d.%d", fMajor, fMinor);
        return;
    case kMajorDotMinorDotRevision:
    case kMajorDotZeroPadMinorDotZeroPadRevision:
        std::snprintf(out, kTextRoom, "%d.%d.%d", fMajor, fMinor, fRevision);
        return;
    case kDefault:
        // The one format that shows the stage, and it leaves out a revision of 0.
        FormatText(out, kTextRoom);
        return;
    }
}

} // namespace NSVostrane
