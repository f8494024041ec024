#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/TplPageFocus.h"

// The focused page of the patch's parameter pages: 0x2D. Sent and received.
class CMParameterPageFocus : public TplPageFocus<0x2D, CMolecule::kDestinationNone>
{
public:
    using TplPageFocus::TplPageFocus;

    // Applied by CPatch::HandleParameterPageFocus.
    void UseOnPatch(CPatch& patch) const override;
};

// Builds the received form of CMParameterPageFocus; its bubbles go to the
// patch.
using CMBParameterPageFocus =
    TplMoleculeBuilder<CMParameterPageFocus, CMParameterPageFocus::kCommand,
                       CMoleculeBuilder::kPatch>;
