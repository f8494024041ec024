/*
 * Finds the used knobs of a knob map one at a time by scanning the numbers upwards: with knobs 3
 * and 10 in use it stands on 3, then 10, then none.
 */
#include "portable/Patch/maps/CKnobMapIterator.h"

#include "portable/Patch/maps/CKnobMap.h"

// fMap must be set before fKnob, because FindUsedKnob reads it; the declaration order in the class
// ensures this.
CKnobMapIterator::CKnobMapIterator(const CKnobMap& map) : fMap(&map), fKnob(FindUsedKnob(0)) {}

CKnobMapIterator& CKnobMapIterator::operator++()
{
    if (!IsAtEnd())
        fKnob = FindUsedKnob(fKnob.fValue + 1u);
    return *this;
}

NSFile_V11::CBarbTargetSpec CKnobMapIterator::operator*() const
{
    NSFile_V11::CBarbTargetSpec target;
    if (!IsAtEnd())
        fMap->FindTargetFromKnob(fKnob, target);
    return target;
}

NSFile_V11::TKnob CKnobMapIterator::FindUsedKnob(unsigned from) const
{
    for (unsigned knob = from; knob < NSFile_V11::CKnobMapData_11::kNumberOfKnobs; ++knob)
    {
        const NSFile_V11::TKnob candidate(static_cast<unsigned short>(knob));
        if (fMap->IsKnobUsed(candidate))
            return candidate;
    }
    return NSFile_V11::TKnob(NSFile_V11::TKnob::kNone);
}
