/*
 * Copies a header record and compares headers at three levels: nearly every field, the fields that
 * count as an edit, and the voice count alone.
 */
#include "portable/Patch/content/CPatchHeader.h"

CPatchHeader& CPatchHeader::operator=(NSFile_V11::CPatchHeaderData_11 const& record)
{
    // The qualified call copies the record part; a plain assignment from the record would select
    // this operator again and never return.
    NSFile_V11::CPatchHeaderData_11::operator=(record);
    return *this;
}

bool CPatchHeader::operator==(NSFile_V11::CPatchHeaderData_11 const& other) const
{
    for (unsigned char colour = 0; colour < kNumberOfCableColors; ++colour)
    {
        if (IsCabelColorVisible(colour) != other.IsCabelColorVisible(colour))
        {
            return false;
        }
    }
    return GetVoiceCount() == other.GetVoiceCount() && fVoiceMode == other.fVoiceMode &&
           GetOctaveShift() == other.GetOctaveShift() &&
           GetSplitterPos() == other.GetSplitterPos() && GetCategory() == other.GetCategory() &&
           AreCablesVisible() == other.AreCablesVisible();
}

bool CPatchHeader::HasChangesEditedStatus(NSFile_V11::CPatchHeaderData_11 const& other) const
{
    // A splitter moved from 600 to 500 makes operator== fail, yet gives false here.
    return GetVoiceCount() != other.GetVoiceCount() || fVoiceMode != other.fVoiceMode ||
           GetOctaveShift() != other.GetOctaveShift() || GetCategory() != other.GetCategory();
}

bool CPatchHeader::IsRelinkParamsSame(NSFile_V11::CPatchHeaderData_11 const& other) const
{
    return GetVoiceCount() == other.GetVoiceCount();
}
