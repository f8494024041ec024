#pragma once

#include "Vostrane/Core/controls/CNativeControlView.h"

// A progress bar showing thousandths (0 to 1000); kIndeterminate shows the
// animated indeterminate bar. The platform control lies kBorder inside the
// view. Built without a dialog item it first sits at (-100, -16, 0, 0) until
// its owner positions it.
namespace NSVostrane
{

class CProgressBarView : public CNativeControlView
{
public:
    static constexpr s16 kMacProgressBarThickness = 14;
    static constexpr s16 kMacProgressBarBorder = (16 - kMacProgressBarThickness) / 2;
    static constexpr u16 kIndeterminate = 6666;

    explicit CProgressBarView(CGroupView* parent);
    // The view is the item's rectangle grown by 2.
    CProgressBarView(CGroupView* parent, const CDialogItemInfo* item);

    // Only stores it; shown at the next update pass.
    void SetPos(u16 pos) { fPos = pos; }
    u16 GetPos() const { return fPos; }

    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    CLocalRect GetUsedRectangle() override;

private:
    void Build();

    u16 fPos = 0;
};

} // namespace NSVostrane
