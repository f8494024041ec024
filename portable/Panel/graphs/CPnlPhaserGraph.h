#pragma once

#include "portable/Panel/graphs/CPnlFeedbackFlt.h"

// The notches of a phaser: dependencies 0 spacing, 1 feedback, 2 teeth
// count, 3 mode.
class CPnlPhaserGraph : public CPnlFeedbackFlt
{
public:
    CPnlPhaserGraph(CPanel* panel, int x, int y);

    void UpdateGraphics() override;
};
