#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/TplPageFocus.h"

// The focused page of the performance's global parameter pages (0..14):
// 0x1E. Sent and received. Its destination is the performance, so that it
// may stand in a patch's undo/redo pairs.
class CMGlobalParameterPageFocus : public TplPageFocus<0x1E, CMolecule::kDestinationPerformance>
{
public:
    using TplPageFocus::TplPageFocus;

    // The parameter pages ignore a page outside 0..14.
    void UseOnPerformance(CPerformance& performance) const override;
};

// Builds the received form of CMGlobalParameterPageFocus; its bubbles go to
// the performance.
using CMBGlobalParameterPageFocus =
    TplMoleculeBuilder<CMGlobalParameterPageFocus, CMGlobalParameterPageFocus::kCommand,
                       CMoleculeBuilder::kPerformance>;
