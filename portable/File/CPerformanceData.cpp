/*
 * Keeps the global knob map of a performance in step while the parameters of one slot are changed.
 * The methods are const because only the map behind the pointer changes, and they touch no other
 * slot's assignments.
 */
#include "portable/File/CPerformanceData.h"

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;

void CPerformanceData::SwapParam(NSFile_V7::EContext context, unsigned char module, unsigned char a,
                                 unsigned char b) const
{
    const CBarbTargetSpec targetA(fSlot, context, module, a, NSFile_V11::kAssignParameter);
    const CBarbTargetSpec targetB(fSlot, context, module, b, NSFile_V11::kAssignParameter);
    TKnob knobA{TKnob::kNone};
    TKnob knobB{TKnob::kNone};
    // Both knobs are looked up before either target is removed, since removal loses them. With a
    // on knob 3 and b on none, b ends on knob 3 and a on none.
    const bool hasA = fGlobalKnobs->FindKnobFromTarget(targetA, knobA);
    const bool hasB = fGlobalKnobs->FindKnobFromTarget(targetB, knobB);
    fGlobalKnobs->RemoveKnob(targetA);
    fGlobalKnobs->RemoveKnob(targetB);
    if (hasA)
    {
        fGlobalKnobs->AddKnob(targetB, knobA);
    }
    if (hasB)
    {
        fGlobalKnobs->AddKnob(targetA, knobB);
    }
}

void CPerformanceData::RemoveParam(const NSFile_V7::CParamSpec& spec) const
{
    fGlobalKnobs->RemoveParam(fSlot, spec);
}

void CPerformanceData::RemoveModule(NSFile_V7::EContext context, unsigned char module) const
{
    for (NSFile_V11::CKnobMapData_11::CMapIterator it(*fGlobalKnobs); !it.IsAtEnd();)
    {
        const CBarbTargetSpec& target = *it;
        if (target.fSlot == fSlot && target.fParamSpec.fContext == context &&
            target.fParamSpec.fModuleId == module)
        {
            // No increment follows, as the loop relies on Remove to leave the iterator on the next
            // entry.
            it.Remove();
        }
        else
        {
            ++it;
        }
    }
}
