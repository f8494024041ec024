#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplFieldMolecule.h"
#include "messages/TplMoleculeBuilder.h"

// The instrument let go of its performance (the user loaded another one on
// it): 0x1F, the new performance session number. Only received; the synth
// makes a new performance for itself.
class CMPerformanceRelease
    : public TplFieldMolecule<CMPerformanceRelease, CMolecule, EFieldWays::kReadOnly>
{
    friend TplFieldMolecule;

    // The message's one field list, in wire order; only reading walks it.
    template <class TSelf, class TVisitor> static void Fields(TSelf& self, TVisitor&& fields)
    {
        fields.Start(kCommand);
        fields.Byte(self.fSession);
    }

public:
    static constexpr unsigned char kCommand = 0x1F;

    unsigned char GetSessionNumber() const { return fSession; }

    // To the synth's HandlePerformanceRelease.
    void UseOnSynth(CSynth& synth) const override;

private:
    unsigned char fSession = 0;
};

// Builds CMPerformanceRelease; its bubbles go to the synth.
using CMBPerformanceRelease =
    TplMoleculeBuilder<CMPerformanceRelease, CMPerformanceRelease::kCommand,
                       CMoleculeBuilder::kSynth>;
