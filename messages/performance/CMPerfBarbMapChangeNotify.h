#pragma once

#include "messages/CMoleculeBuilder.h"
#include "messages/TplMapChangeNotice.h"
#include "messages/TplMoleculeBuilder.h"

// The instrument changed the global knob map of the performance on its own:
// 0x75.
class CMPerfBarbMapChangeNotify : public TplMapChangeNotice<0x75>
{
public:
    void UseOnPerformance(CPerformance& performance) const override;
};

// Builds CMPerfBarbMapChangeNotify; its bubbles go to the performance.
using CMBPerfBarbMapChangeNotify =
    TplMoleculeBuilder<CMPerfBarbMapChangeNotify, CMPerfBarbMapChangeNotify::kCommand,
                       CMoleculeBuilder::kPerformance>;
