/*
 * Shows a caller's list of lines in a terminal view with a scroll bar beside it and a Close button
 * below. The list is not copied here, so it has to outlive the window. PositionSubViews derives
 * the places of the views from one rectangle and leaves its enlarged form in fFrame for Draw.
 * Scrolling by mouse or key becomes a request on the scroll bar; SetupState applies it to the
 * terminal and then sets the bar from the terminal's position.
 */
#include "portable/Dialogs/CDialogLog.h"

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CScrollBarView.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/MetallicFrames.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CTerminalView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"

using NSVostrane::CScrollBarView;
using NSVostrane::s16;
using NSVostrane::s32;

namespace
{

// The frame's distance from the window's inner edges.
constexpr s16 kFrameSide = 13;
constexpr s16 kFrameTop = 15;
// Holds the gap of 16 and the button's 26, which leaves 15 below the button, the same as
// kFrameTop.
constexpr s16 kFrameBottom = 57;
constexpr s16 kButtonWidth = 58;
constexpr s16 kButtonHeight = 26;
// From the frame's bottom to the button's top.
constexpr s16 kButtonGap = 16;
// The drawn frame lies this far outside the views it surrounds.
constexpr s16 kFrameGrowth = 2;

} // namespace

CDialogLog::CDialogLog(NSVostrane::CABCWindow* parent, NSVostrane::CStringList& lines,
                       std::string const& title)
    : CModalDialog(parent, kFixedModalStyle, title.c_str())
{
    fBackground = std::make_unique<NSVostrane::CSolidColorGroupView>(GetRootView());
    fBackground->SetBackgroundColor(GetBackgroundColor());
    fTerminal = std::make_unique<NSVostrane::CTerminalView>(fBackground.get(), &lines);
    fClose = std::make_unique<NSVostrane::CPushButtonView>(fBackground.get(), "Close");
    fScrollBar = std::make_unique<CScrollBarView>(fBackground.get(), CScrollBarView::kVertical);
    SetDefaultItem(fClose.get());
    SetCancelItem(fClose.get());
    fClose->AddToEndOfTabOrder();

    // The wanted height is that of the client area, so it is converted to the height of the whole
    // window. The converted width is not used: kWidth is passed on as it stands.
    s16 width = kWidth;
    s16 height = kClientHeight;
    ClientToFrame(&width, &height);
    const NSVostrane::CGlobalRect frame = SuggestCenterPositionFrame(kWidth, height);
    SetPositionRecommendedByClass(&frame);
    PositionSubViews();
}

CDialogLog::~CDialogLog() = default;

// fFrame has two meanings in turn: first the area the text and the scroll bar fill, then, at the
// end, the larger rectangle that Draw uses. The views must therefore be placed before it grows.
void CDialogLog::PositionSubViews()
{
    const NSVostrane::CLocalRect inner = GetInnerRect();
    fFrame = NSVostrane::CLocalRect(static_cast<s16>(inner.fLeft + kFrameSide),
                                    static_cast<s16>(inner.fTop + kFrameTop),
                                    static_cast<s16>(inner.fRight - kFrameSide),
                                    static_cast<s16>(inner.fBottom - kFrameBottom));
    // Before the background exists only the frame is worked out.
    if (fBackground != nullptr)
    {
        fBackground->Position(&inner);
        const s16 barWidth = CScrollBarView::GetSystemScrollBarWidth();
        // Shared edge of text and bar: with the frame's right at 300 and a bar 16 wide, the text
        // ends at 284 and the bar starts there.
        const s16 split = static_cast<s16>(fFrame.fRight - barWidth);
        const NSVostrane::CLocalRect text(fFrame.fLeft, fFrame.fTop, split, fFrame.fBottom);
        fTerminal->Position(&text);
        const NSVostrane::CLocalRect bar(split, fFrame.fTop, fFrame.fRight, fFrame.fBottom);
        fScrollBar->Position(&bar);
        const s16 buttonTop = static_cast<s16>(fFrame.fBottom + kButtonGap);
        const NSVostrane::CLocalRect button(static_cast<s16>(fFrame.fRight - kButtonWidth),
                                            buttonTop, fFrame.fRight,
                                            static_cast<s16>(buttonTop + kButtonHeight));
        fClose->Position(&button);
    }
    // With the inner area starting at 0, 0 the left and top edges move from 13, 15 to 11, 13, so
    // the drawn frame does not cover the text.
    fFrame = NSVostrane::CLocalRect(static_cast<s16>(fFrame.fLeft - kFrameGrowth),
                                    static_cast<s16>(fFrame.fTop - kFrameGrowth),
                                    static_cast<s16>(fFrame.fRight + kFrameGrowth),
                                    static_cast<s16>(fFrame.fBottom + kFrameGrowth));
    CModalDialog::PositionSubViews();
}

void CDialogLog::Draw()
{
    CModalDialog::Draw();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    NSVostrane::DrawInwardMetallicFrame(&canvas, &fFrame);
}

void CDialogLog::SetupState()
{
    const s32 fit = static_cast<s32>(fTerminal->CalcLinesThatFitInView());
    const s32 total = static_cast<s32>(fTerminal->GetTotalAvailableLines());
    const s32 most = static_cast<s32>(fTerminal->GetMaxScrollPos());
    CScrollBarView::CChange change;
    // A pending request is applied before the bar is updated, so the bar shows the new position in
    // the same pass.
    if (fScrollBar->GetRequestedChange(&change))
    {
        s32 position = 0;
        s16 thumb = 0;
        // A line step moves by 1 and a page step by the lines that fit. Positions run from 0 to
        // most, so their number is most + 1: a most of 10 gives eleven positions.
        if (CScrollBarView::ChangeToPos(&change, static_cast<s32>(fTerminal->GetScrollPos()), 1,
                                        fit, most + 1, &position, &thumb))
            fTerminal->SetScrollPos(position);
    }
    // Read again, as the request above may have moved it. A position above 0 keeps the bar enabled
    // even if all lines fit by now, so the user can still scroll back.
    const s32 position = static_cast<s32>(fTerminal->GetScrollPos());
    // Without a line to scroll by (most 0) the bar has nothing to show.
    if ((position > 0 || fit < total) && most > 0)
    {
        fScrollBar->SetEnabled(true);
        // Scales 0 to most onto the bar's range: position 0 gives 0 and position most gives
        // kTotalRange - 1. Multiplying before dividing keeps the fraction that integer division
        // would lose; the test for most above 0 also prevents a division by zero.
        fScrollBar->SetPos(static_cast<s16>(position * (CScrollBarView::kTotalRange - 1) / most));
    }
    else
    {
        fScrollBar->SetEnabled(false);
        fScrollBar->SetPos(0);
    }
    CModalDialog::SetupState();
}

// The key only leaves a request on the scroll bar, which the next SetupState carries out. It is
// not handed to the base class here.
void CDialogLog::HandleKeyDownUp(const NSVostrane::CKeySpec* key)
{
    fScrollBar->RequestFromKeySpec(key);
}

void CDialogLog::HandleChangeRequests()
{
    if (fClose->IsActionRequested())
        TryClosing();
    CModalDialog::HandleChangeRequests();
}
