#pragma once

#include "messages/TplFieldMolecule.h"

// Switches the instrument in or out of performance mode: 0x3E, ordinary, a
// performance mode byte and a Shift byte (each 0 or 1). Sent; it can read
// itself, but the factory has no builder for its byte, so it is never
// received.
class CMPerformanceModeChange final : public TplFieldMolecule<CMPerformanceModeChange>
{
    friend TplFieldMolecule;

    // The message's one field list, which writing and reading both walk.
    // Reading takes any non-zero byte as true.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand, kOrdinary, kMSBUsed);
        fields.Byte(self.fPerformanceMode);
        fields.Byte(self.fShift);
    }

public:
    static constexpr unsigned char kCommand = 0x3E;

    // Both flags false.
    CMPerformanceModeChange() = default;
    // `shift`: the Shift key was held when the mode was asked for.
    CMPerformanceModeChange(bool performanceMode, bool shift)
        : fPerformanceMode(performanceMode), fShift(shift)
    {
    }

    bool IsPerformanceMode() const { return fPerformanceMode; }
    bool IsShift() const { return fShift; }

    // To the synth's HandlePerformanceModeChange.
    void UseOnSynth(CSynth& synth) const override;

private:
    bool fPerformanceMode = false;
    bool fShift = false;
};
