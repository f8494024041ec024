#pragma once

#include "portable/File/NSFile_V11/CPatchHeaderData_11.h"

// The settings of a whole patch, with the comparisons the patch needs. A patch
// owns two: the current one, as last received from the instrument or applied
// locally, and the requested one, which the editor wants the instrument to
// have. A new header holds the record's new values: 2 voices, mode 1, octave
// 0, every cable colour and the cables shown, splitter 600, focused variation
// 0, category 0. Main thread only.
class CPatchHeader : public NSFile_V11::CPatchHeaderData_11
{
public:
    CPatchHeader() = default;
    CPatchHeader(CPatchHeader const&) = default;
    CPatchHeader& operator=(CPatchHeader const&) = default;
    ~CPatchHeader() override = default;

    // Takes over every field of a received header, the focused variation
    // included, as it stands in the record.
    CPatchHeader& operator=(NSFile_V11::CPatchHeaderData_11 const& record);

    // Voice count, voice mode, octave shift, splitter position, category,
    // cables shown and the seven cable colour flags; the focused variation is
    // not compared.
    bool operator==(NSFile_V11::CPatchHeaderData_11 const& other) const;
    bool operator!=(NSFile_V11::CPatchHeaderData_11 const& other) const
    {
        return !(*this == other);
    }

    // Whether the headers differ in what makes a patch edited: voice count,
    // voice mode, octave shift or category. The splitter, the cables shown
    // and the focused variation are view settings.
    bool HasChangesEditedStatus(NSFile_V11::CPatchHeaderData_11 const& other) const;
    // Whether the voice counts are equal. A new voice count makes the
    // instrument rebuild the patch's voices, so its requests are held back
    // longer than other header changes.
    bool IsRelinkParamsSame(NSFile_V11::CPatchHeaderData_11 const& other) const;
};
