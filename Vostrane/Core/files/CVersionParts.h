#pragma once

#include "Vostrane/Core/files/EStage.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <cstddef>

// The parts every version class holds: major, minor, revision, and the stage
// with its internal number. Part is the width the owning class stores.
namespace NSVostrane
{

template <typename Part> class CVersionParts
{
public:
    // The shared stages, under the names the version classes have always given
    // them.
    using EStage = NSVostrane::EStage;
    using enum NSVostrane::EStage;

    CVersionParts() = default;
    CVersionParts(Part major, Part minor) : fMajor(major), fMinor(minor) {}
    CVersionParts(Part major, Part minor, Part revision)
        : fMajor(major), fMinor(minor), fRevision(revision)
    {
    }
    CVersionParts(Part major, Part minor, Part revision, Part internalStage, EStage stage)
        : fMajor(major), fMinor(minor), fRevision(revision), fInternalStage(internalStage),
          fStage(stage)
    {
    }

    Part GetMajor() const { return fMajor; }
    Part GetMinor() const { return fMinor; }
    Part GetRevision() const { return fRevision; }

protected:
    // Only a version class owns the parts.
    ~CVersionParts() = default;
    CVersionParts(const CVersionParts&) = default;
    CVersionParts& operator=(const CVersionParts&) = default;

    Part GetInternalStage() const { return fInternalStage; }
    EStage GetStage() const { return fStage; }

    // Strictly newer: by major, then minor, then revision.
    bool IsNewerThan(const CVersionParts& other) const;
    // At least the minimum, and a major no greater than the maximum's.
    bool IsWithin(const CVersionParts& minimum, const CVersionParts& maximum) const;
    bool HasSameMajor(const CVersionParts& other) const { return fMajor == other.fMajor; }
    // "M.m", ".r" when r is not 0, then "a", "b" or "Dev" with the internal
    // stage for the alpha, beta and development stages; answers its length.
    int FormatText(char* out, std::size_t room) const;

    Part fMajor = 0;
    Part fMinor = 0;
    Part fRevision = 0;
    Part fInternalStage = 0;
    EStage fStage = EStage::kRelease;
};

// The text of CVersionParts::FormatText from its parts; answers its length.
int FormatFileVersionText(char* out, std::size_t room, u16 major, u16 minor, u16 revision,
                          u16 internalStage, EStage stage);
// Strictly newer by major, then minor, then revision.
bool IsVersionNewer(u16 major, u16 minor, u16 revision, u16 otherMajor, u16 otherMinor,
                    u16 otherRevision);

template <typename Part> bool CVersionParts<Part>::IsNewerThan(const CVersionParts& other) const
{
    return IsVersionNewer(fMajor, fMinor, fRevision, other.fMajor, other.fMinor, other.fRevision);
}

template <typename Part>
bool CVersionParts<Part>::IsWithin(const CVersionParts& minimum, const CVersionParts& maximum) const
{
    return !minimum.IsNewerThan(*this) && fMajor <= maximum.fMajor;
}

template <typename Part> int CVersionParts<Part>::FormatText(char* out, std::size_t room) const
{
    return FormatFileVersionText(out, room, fMajor, fMinor, fRevision, fInternalStage, fStage);
}

} // namespace NSVostrane
