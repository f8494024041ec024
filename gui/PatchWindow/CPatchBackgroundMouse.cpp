/*
 * Runs the rubber-band selection and ends drags. A press captures the mouse and opens the band,
 * Idle moves its free corner, and Release selects the panels it overlaps; a lost capture or
 * ReleaseAllDragOperations drops it without selecting. Because the frame is drawn by XOR,
 * fRubberBand may change only between the draw that erases the old frame and the one that shows
 * the new.
 */
#include "gui/PatchWindow/CPatchBackground.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CMouse.h"
#include "gui/hints/CHintViewList.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>

using namespace NSVostrane;

CLocalPoint CPatchBackground::MousePosition() const
{
    const CMouse::CLocalState mouse = GetMouseState();
    return CLocalPoint(mouse.fX, mouse.fY);
}

void CPatchBackground::Idle()
{
    if (fMouseMode == 1)
    {
        const CLocalPoint mouse = MousePosition();
        if (mouse.fX != fRubberBand.fRight || mouse.fY != fRubberBand.fBottom)
        {
            // The first draw erases the frame at the old corner. A mouse at rest skips both draws,
            // which avoids flicker.
            DrawRubberBand();
            fRubberBand.fRight = mouse.fX;
            fRubberBand.fBottom = mouse.fY;
            DrawRubberBand();
        }
    }
    CScrollViewEx::Idle();
    fHintList->Idle();
}

void CPatchBackground::Click(CClickSpec const& spec)
{
    const bool onCanvas = FindSubViewAt(spec.GetX(), spec.GetY()) == nullptr;
    if (spec.IsClick())
    {
        CPatch* patch = GetPatch();
        if (patch != nullptr && patch->GetContextFocus() != fContext)
            patch->SetContextFocus(fContext);
        // Shift lets a band start on top of a panel, where a plain click would go to the panel;
        // for a double-click Shift makes no difference.
        if (onCanvas || spec.GetModifierKeys().IsShiftKeyDown())
            StartRubberBand(spec.GetPoint());
        else
            CScrollViewEx::Click(spec);
    }
    else if (spec.IsDoubleClick())
    {
        if (onCanvas)
            StartRubberBand(spec.GetPoint());
        else
            CScrollViewEx::Click(spec);
    }
}

void CPatchBackground::StartRubberBand(CLocalPoint const& point)
{
    // If the capture is refused, the mode is not set and nothing is drawn, so Release has no frame
    // to erase.
    if (fContext == NSFile_V7::kPatchSettings || !BeginMouseCapture())
        return;
    fMouseMode = 1;
    fRubberBand = CLocalRect(point.fX, point.fY, point.fX, point.fY);
    DrawRubberBand();
    if (CPatch* patch = GetPatch())
        patch->ClearSelection();
}

void CPatchBackground::Release()
{
    if (fMouseMode == 1)
    {
        // By now the capture may belong to another view, which must keep it.
        if (GetMouseCaptureOwner() == this)
            EndMouseCapture();
        DrawRubberBand();
        CLocalRect band(std::min(fRubberBand.fLeft, fRubberBand.fRight),
                        std::min(fRubberBand.fTop, fRubberBand.fBottom),
                        std::max(fRubberBand.fLeft, fRubberBand.fRight),
                        std::max(fRubberBand.fTop, fRubberBand.fBottom));
        CPatch* patch = GetPatch();
        if (patch != nullptr && band.Intersect(GetOuterRect()))
        {
            for (auto const& [module, panel] : fPanels)
            {
                CLocalRect common = panel->GetRect();
                // Overlap must be at least one pixel both ways. A click without movement leaves a
                // band of no size, so nothing is selected and the selection stays as
                // StartRubberBand cleared it.
                if (common.Intersect(band) && common.GetWidth() >= 1 && common.GetHeight() >= 1)
                    patch->AddToSelection(panel);
            }
        }
    }
    fMouseMode = 0;
}

void CPatchBackground::CaptureLost()
{
    ReleaseAllDragOperations();
}

void CPatchBackground::ReleaseAllDragOperations()
{
    if (fMouseMode == 1)
    {
        if (GetMouseCaptureOwner() == this)
            EndMouseCapture();
        DrawRubberBand();
        // With the mode reset, later overlay draws do not bring the erased frame back.
        fMouseMode = 0;
    }
    // Cable drags and the panels' own drags are ended whether or not a band was open.
    fCDDManager.Abort();
    for (auto const& [module, panel] : fPanels)
        panel->ReleaseAllDragOperations();
}

void CPatchBackground::SetMouseCursor()
{
    CPatch const* patch = GetPatch();
    if (patch != nullptr && patch->IsLocked())
        CMouse::SetBusyShape();
    else
        CScrollViewEx::SetMouseCursor();
}
