#pragma once

#include "Vostrane/Core/views/CView.h"

// Shows the lines of a string list in the default tiny font, newest at the
// bottom, with a scroll position its owner drives (usually from a scroll
// bar): 0 shows the oldest page, GetMaxScrollPos() the newest. The position
// is held to 0 ... GetMaxScrollPos(). Idle notices lines added from
// anywhere and runs a setup pass, so that the owner and the view catch up.
// The list is not owned and outlives the view. Main thread only.
namespace NSVostrane
{

class CStringList;

class CTerminalView : public CView
{
public:
    static constexpr s16 kTextLeft = 6;

    CTerminalView(CGroupView* parent, CStringList* list);

    void AddLine(const char* text);
    // The list emptied; the positions stay.
    void Clear();
    long GetScrollPos() const { return fScrollPos; }
    // Held to 0 ... GetMaxScrollPos().
    void SetScrollPos(long pos);
    long CalcLinesThatFitInView() const;
    long GetTotalAvailableLines() const;
    // Lines held less lines that fit, at least 0.
    long GetMaxScrollPos() const;
    // The share of the lines held that fits, in thousandths (1000 with no
    // line; above 1000 when fewer are held than fit).
    long GetVisiblePromille() const;

    void Idle() override;
    void Draw() override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;

private:
    CStringList* fStringList;
    s32 fScrollPos = 0;
    s32 fDrawnScrollPos = 0;
    s32 fDrawnWriteCount = 0;
};

} // namespace NSVostrane
