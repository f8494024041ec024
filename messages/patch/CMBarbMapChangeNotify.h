#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplMapChangeNotice.h"
#include "messages/TplMoleculeBuilder.h"

// The instrument changed the patch's knob map on its own: 0x74.
class CMBarbMapChangeNotify : public TplMapChangeNotice<0x74>
{
public:
    // Applied by CPatch::HandleBarbMapChangeNotify.
    void UseOnPatch(CPatch& patch) const override;
};

// Builds CMBarbMapChangeNotify; its bubbles go to the patch.
using CMBBarbMapChangeNotify =
    TplMoleculeBuilder<CMBarbMapChangeNotify, CMBarbMapChangeNotify::kCommand,
                       CMoleculeBuilder::kPatch>;
