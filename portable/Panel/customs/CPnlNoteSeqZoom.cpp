/*
 * Cycles a zoom level that is stored as custom data, draws the matching face and applies the level
 * to the step sliders. A click sets fRequestedZoom and asks the container for a change, during
 * which GetCustomRequestedChange writes the requested level. fZoom changes only in SetCustomData,
 * which steers the sliders at once and leaves the redraw to the next UpdateGraphics through
 * fRedraw.
 */
#include "portable/Panel/customs/CPnlNoteSeqZoom.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/StepSliderSteering.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/parts/KnobGUI.h"

#include <exception>

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

// Room for the step sliders and one more.
constexpr u8 kDependencyRoom = 17;

} // namespace

CPnlNoteSeqZoom::CPnlNoteSeqZoom(CPanel* panel, int x, int y)
    : CPnlCustom(panel, x, y, kDependencyRoom)
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
}

CPnlNoteSeqZoom::~CPnlNoteSeqZoom() = default;

void CPnlNoteSeqZoom::AddDependency(CDependencyItem const& dependency)
{
    CPnlCustom::AddDependency(dependency);
    if (dependency.fType == CDependencyItem::kParameter)
        fParams.push_back(static_cast<u8>(dependency.fNumber));
}

bool CPnlNoteSeqZoom::OnClick(short, short)
{
    // Computed from the applied level, so two clicks before a record is applied would request the
    // same level.
    fRequestedZoom = fZoom >= kMaxZoom ? 0 : static_cast<u8>(fZoom + 1);
    // Marks the span in which the record carries the requested level instead of fZoom; it must be
    // lowered again after the call.
    fRequesting = true;
    if (CCustomContainerInterface* c = GetContainer())
        c->CustomRequestChange();
    fRequesting = false;
    Invalidate(true);
    return true;
}

bool CPnlNoteSeqZoom::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlNoteSeqZoom::Draw()
{
    if (!fFacesRead)
    {
        // Set before loading, so that a failed load is not tried again at each drawing.
        fFacesRead = true;
        try
        {
            // The three faces together measure 33 x 91 pixels.
            fFaces = KnobGUI::LoadImage(static_cast<s16>(kFacesBitmap), (kMaxZoom + 1) * kWidth,
                                        kHeight);
        }
        catch (std::exception const&)
        {
            // A missing image is left undrawn.
        }
    }
    if (fFaces == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    NSVostrane::CCanvas canvas(GetCanvasSpec());
    // The faces run in reverse order of level: level 0 is copied from x 22, level 1 from 11 and
    // level 2 from 0.
    canvas.DrawBitmap(r.fLeft, r.fTop, fFaces.get(), static_cast<s16>((kMaxZoom - fZoom) * kWidth),
                      0, kWidth, kHeight);
}

void CPnlNoteSeqZoom::UpdateGraphics()
{
    if (fRedraw == 0)
        return;
    Invalidate(true);
    fRedraw = 0;
}

bool CPnlNoteSeqZoom::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    UpdateDependentSliders();
    if (fRequesting)
    {
        data.WriteCustomUBYTE(0);
        data.WriteCustomUBYTE(1);
        data.WriteCustomUBYTE(fRequestedZoom);
    }
    else
        GetCustomData(data);
    // Drops a pending redraw; for a click, OnClick invalidates the item itself once the request
    // returns.
    fRedraw = 0;
    return false;
}

void CPnlNoteSeqZoom::GetCustomData(NSFile_V7::CCustomData& data) const
{
    data.WriteCustomUBYTE(0);
    data.WriteCustomUBYTE(1);
    data.WriteCustomUBYTE(fZoom);
}

void CPnlNoteSeqZoom::SetCustomData(NSFile_V7::CCustomData const& data)
{
    // Skips two bytes to reach the level. No member is written until all three reads have
    // succeeded and the level is in range.
    data.ReadCustomUBYTE();
    data.ReadCustomUBYTE();
    const u8 zoom = data.ReadCustomUBYTE();
    // The level indexes the faces and the sliders' windows.
    if (zoom > kMaxZoom)
        return;
    fZoom = zoom;
    // Only flags the redraw; UpdateGraphics invalidates the item and lowers the flag.
    fRedraw = 1;
    UpdateDependentSliders();
}

void CPnlNoteSeqZoom::UpdateDependentSliders() const
{
    StepSliderSteering::Steer(GetContainer(), fParams,
                              [this](CPnlSeqSlider& slider) { slider.SetZoom(fZoom); });
}
