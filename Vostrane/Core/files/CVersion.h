#pragma once

#include "Vostrane/Core/files/CVersionParts.h"
#include "Vostrane/Core/support/IntTypes.h"

// A compact version of byte-sized parts. Its stored form is 5 bytes: the
// marker 0xBC, major, minor, revision, 0; the stages are not stored. The long
// form major * 65536 + minor * 256 + revision orders versions.
namespace NSVostrane
{

class CMedia;

// The system's packed version record: the major revision byte, then the
// minor revision (high nibble) and fix level (low nibble) byte, the stage and
// the non-release revision.
struct NumVersion
{
    u8 majorRev = 0;
    u8 minorAndBugRev = 0;
    u8 stage = 0;
    u8 nonRelRev = 0;
};

class CVersion : public CVersionParts<u8>
{
public:
    enum EStringFormat : s32
    {
        kMajorDotMinor = 10,
        kMajorDotZeroPadMinor = 11,
        kMajorDotMinorDotRevision = 12,
        kMajorDotZeroPadMinorDotZeroPadRevision = 13,
        kDefault = 14
    };

    static constexpr u8 kMarker = 0xBC;
    static constexpr int kPackedSize = 5;

    // (major, minor), (major, minor, revision) and (major, minor, revision,
    // internal stage, stage).
    using CVersionParts::CVersionParts;
    CVersion() = default;
    // Bits 8-11, 4-7 and 0-3 (0x0123 is 1.2.3).
    explicit CVersion(u16 packed);
    explicit CVersion(NumVersion version);
    // Reads the stored form with one Read; XBadFormat for a wrong marker.
    explicit CVersion(CMedia* media);
    virtual ~CVersion() = default;
    CVersion(const CVersion&) = default;
    CVersion& operator=(const CVersion&) = default;

    u16 GetMajorMinorInHiLoByte() const;
    u32 GetLongVersion() const;
    s32 GetPackedSize() const { return kPackedSize; }
    void Pack(u8* out) const;
    void Write(CMedia* media) const;
    // True and the parts for the stored form; false and nothing changed for
    // a wrong marker.
    bool Unpack(const u8* packed);
    void Pack2ByteMajorMinor(u8* out) const;
    void Unpack2ByteMajorMinor(const u8* packed);
    bool IsNewEnough(const CVersion& other) const;
    bool IsSupported(const CVersion& other) const;
    bool IsEqual(const CVersion& other) const;
    bool IsCompatible(const CVersion& minimum, const CVersion& maximum) const;
    bool IsCompatible(const CVersion& other) const;
    // The text of the format, terminated (32 bytes suffice); nothing is
    // written for an unknown format.
    void GetString(char* out, EStringFormat format) const;
};

} // namespace NSVostrane
