#pragma once

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

// What a conversion step needs of the performance around the slot patch it
// converts: the slot (0..3) and the new performance's global knob map, so
// that global knob assignments follow the slot's parameters. Observes the
// map; lives for one slot's step.
class CPerformanceData
{
public:
    CPerformanceData(unsigned char slot, NSFile_V11::CKnobMapData_11& globalKnobs)
        : fSlot(slot), fGlobalKnobs(&globalKnobs)
    {
    }

    NSFile_V11::CBarbTargetSpec::TSlot GetSlot() const { return fSlot; }
    NSFile_V11::CKnobMapData_11& GetGlobalKnobs() const { return *fGlobalKnobs; }

    // Exchanges the global knobs of two parameters of one module of the slot
    // (parameter targets, assign type 0).
    void SwapParam(NSFile_V7::EContext context, unsigned char module, unsigned char a,
                   unsigned char b) const;
    // The parameter's global knob assignments in the slot go; the module's
    // higher parameters in the slot move down by one.
    void RemoveParam(const NSFile_V7::CParamSpec& spec) const;
    // Every global knob assignment of the module in the slot goes.
    void RemoveModule(NSFile_V7::EContext context, unsigned char module) const;

private:
    NSFile_V11::CBarbTargetSpec::TSlot fSlot;
    NSFile_V11::CKnobMapData_11* fGlobalKnobs;
};
