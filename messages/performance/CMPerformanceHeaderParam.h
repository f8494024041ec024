#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

// One performance-wide setting of the header: 0x3F, ordinary, bytes may use
// their top bit. Body: slot (255 for the performance as a whole), parameter
// id, and the value only when the slot is above 3 and the id is at most 2.
// Ids: 0 the master clock run state, 1 the clock rate, 2 the global pages
// switch. Sent and received. Its destination is the performance, so that it
// may stand in a patch's undo/redo pairs.
class CMPerformanceHeaderParam : public TplFieldMolecule<CMPerformanceHeaderParam>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Without a value byte on the wire the value stays 0.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Byte(self.fSlot);
        fields.Byte(self.fParam);
        if (self.HasValue())
            fields.Byte(self.fValue);
        else
            fields.Absent(self.fValue);
    }

public:
    static constexpr unsigned char kCommand = 0x3F;
    static constexpr unsigned char kWholePerformance = 255;
    static constexpr unsigned char kClockState = 0;
    static constexpr unsigned char kClockRate = 1;
    static constexpr unsigned char kGlobalPages = 2;

    CMPerformanceHeaderParam() : TplFieldMolecule(kDestinationPerformance) {}
    CMPerformanceHeaderParam(unsigned char param, unsigned char value)
        : CMPerformanceHeaderParam(kWholePerformance, param, value)
    {
    }
    CMPerformanceHeaderParam(unsigned char slot, unsigned char param, unsigned char value)
        : TplFieldMolecule(kDestinationPerformance), fSlot(slot), fParam(param), fValue(value)
    {
    }

    unsigned char GetSlot() const { return fSlot; }
    unsigned char GetParam() const { return fParam; }
    unsigned char GetValue() const { return fValue; }

    void UseOnPerformance(CPerformance& performance) const override;

private:
    // The value travels only for a performance-wide setting the header knows.
    bool HasValue() const { return fSlot > 3 && fParam <= kGlobalPages; }

    unsigned char fSlot = 0;
    unsigned char fParam = 0;
    unsigned char fValue = 0;
};

// Builds the received form of CMPerformanceHeaderParam; its bubbles go to the
// performance.
using CMBPerformanceHeaderParam =
    TplMoleculeBuilder<CMPerformanceHeaderParam, CMPerformanceHeaderParam::kCommand,
                       CMoleculeBuilder::kPerformance>;
