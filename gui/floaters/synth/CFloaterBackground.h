#pragma once

#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/floaters/synth/CSynthFloater.h"

// The patch settings floater's canvas: a canvas of the patch-settings area
// (context 2) with no modules of its own, whose patch is the top patch of
// the moment (none without one). It does not scroll; it draws the floater's
// face and the panels' captions under the panels it lists. Main thread only.
class CSynthFloater::CFloaterBackground : public CPatchBackground
{
public:
    explicit CFloaterBackground(NSVostrane::CGroupView* parent);
    ~CFloaterBackground() override;

    // The top patch, or none.
    CPatch* GetPatch() const override;
    // The group view's: the canvas does not scroll.
    void UpdateGraphics() override;
    // The face and the captions of the panels.
    void DrawExceptSubViews() override;
};
