#pragma once

#include "portable/Panel/graphs/CPnlFeedbackFlt.h"

// The teeth of a comb filter: always four, at spacing 120; dependencies 0
// feedback, 1 mode.
class CPnlCombFltGraph : public CPnlFeedbackFlt
{
public:
    CPnlCombFltGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
};
