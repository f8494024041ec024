#pragma once

#include "gui/widgets/CHideableButton.h"

// The hideable button of a slot: a three-pixel indicator strip above the
// button, lit while the owner sets fIndicator. A click also records whether
// shift and the control key were held; a context click (the control-click or
// right click) posts a request that keeps the requested state and shift of
// the last click and shows no menu.
class CSlotButton : public CHideableButton
{
public:
    static constexpr NSVostrane::s16 kIndicatorHeight = 3;

    // Written by the owner in its setup pass.
    bool fIndicator = false;

    CSlotButton(NSVostrane::CGroupView* parent, std::string const& caption,
                std::string const& tooltip);

    // True once after a click or a context click, with the state asked for,
    // the shift key and whether it was a context click.
    bool GetRequestedChange(bool* state, bool* shift, bool* context);

    void Click(NSVostrane::CClickSpec const& spec) override;
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;
    void Draw() override;
    void UpdateGraphics() override;

    bool IsIndicatorDrawn() const { return fDrawnIndicator; }

private:
    bool fDrawnIndicator = false;
    bool fShift = false;
    bool fContext = false;
};
