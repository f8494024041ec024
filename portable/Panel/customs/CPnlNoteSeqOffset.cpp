/*
 * Lets the user step an octave that is stored as custom data and places the windows of the step
 * sliders. A click reaches the stepper through the group view, and HandleChangeRequests turns its
 * report into a requested octave and asks the container for a change. GetCustomRequestedChange
 * writes the requested octave during that call. fOffset itself changes only in SetCustomData,
 * which then steers the sliders; SetupState puts the name of the current octave into the text
 * view.
 */
#include "portable/Panel/customs/CPnlNoteSeqOffset.h"

#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CTimer.h"
#include "gui/widgets/CLeftRightButton.h"
#include "gui/widgets/CTextView.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/StepSliderSteering.h"
#include "portable/Panel/items/CPnlSeqSlider.h"

using NSVostrane::s16;
using NSVostrane::u8;

namespace
{

constexpr u8 kDependencyRoom = 15;

} // namespace

const std::array<char[4], CPnlNoteSeqOffset::kMaxOffset + 1> CPnlNoteSeqOffset::fOcts = {
    {"C0", "C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"}};

CPnlNoteSeqOffset::CPnlNoteSeqOffset(CPanel* panel, int x, int y)
    : CPnlCustom(panel, x, y, kDependencyRoom),
      fText(std::make_unique<CTextView>(this, std::string())),
      fStepper(std::make_unique<CLeftRightButton>(this))
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

// The children leave the item in their own destructors, before its base goes.
CPnlNoteSeqOffset::~CPnlNoteSeqOffset()
{
    fStepper.reset();
    fText.reset();
}

void CPnlNoteSeqOffset::AddDependency(CDependencyItem const& dependency)
{
    CPnlCustom::AddDependency(dependency);
    // Keeps only parameter numbers, the list UpdateDependentSliders passes on to find the sliders.
    if (dependency.fType == CDependencyItem::kParameter)
        fParams.push_back(static_cast<u8>(dependency.fNumber));
}

void CPnlNoteSeqOffset::PositionSubViews()
{
    // Both children are dereferenced below, so nothing is placed until both exist.
    if (fText == nullptr || fStepper == nullptr)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    // The text takes the top 14 of the 25 rows, and the stepper starts right below it.
    const NSVostrane::CLocalRect text(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kWidth),
                                      static_cast<s16>(r.fTop + kTextHeight));
    fText->Position(&text);
    fStepper->PositionXY(r.fLeft, static_cast<s16>(r.fTop + kTextHeight));
}

bool CPnlNoteSeqOffset::OnClick(short x, short y)
{
    // A new single click now, so that a double click reaches the stepper as
    // a second single click.
    NSVostrane::CGroupView::Click(
        NSVostrane::CClickSpec(NSVostrane::CClickSpec::kClick, x, y,
                               static_cast<NSVostrane::s32>(NSVostrane::CTimer::GetSystemMS()),
                               NSVostrane::CModifierKeyStatus::GetCurrentStatus()));
    return true;
}

bool CPnlNoteSeqOffset::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlNoteSeqOffset::Draw()
{
    NSVostrane::CGroupView::Draw();
}

void CPnlNoteSeqOffset::HandleChangeRequests()
{
    PanelTypes::EClickedUpDown half = PanelTypes::kNotClicked;
    if (fStepper != nullptr && fStepper->GetRequestedChange(half))
    {
        fStepper->SetState(half);
        switch (half)
        {
        case PanelTypes::kClickedUp:
            // At the last octave fOffsetChanged stays 0 and no request goes out. From 5, a step up
            // requests 6 while fOffset remains 5 until the new record is applied.
            if (fOffset < kMaxOffset)
            {
                fRequestedOffset = static_cast<u8>(fOffset + 1);
                fOffsetChanged = 1;
            }
            break;
        case PanelTypes::kClickedDown:
            if (fOffset > 0)
            {
                fRequestedOffset = static_cast<u8>(fOffset - 1);
                fOffsetChanged = 1;
            }
            break;
        case PanelTypes::kNotClicked:
            break;
        }
    }
    if (fOffsetChanged != 0)
    {
        // Cleared first: applying the change runs the change-request pass
        // again, which must not send it twice.
        fOffsetChanged = 0;
        // Raised only around the container call, so that GetCustomRequestedChange writes the
        // requested octave there and the current one at other times.
        fRequesting = true;
        if (CCustomContainerInterface* c = GetContainer())
            c->CustomRequestChange();
        fRequesting = false;
    }
}

void CPnlNoteSeqOffset::SetupState()
{
    fText->SetString(fOcts[fOffset]);
    // This class's own UpdateGraphics is empty, so the text view is brought up to date here.
    fText->UpdateGraphics();
}

bool CPnlNoteSeqOffset::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    // Steers by fOffset, not by the requested octave: the sliders move to a new octave only once
    // SetCustomData has taken it.
    UpdateDependentSliders();
    data.WriteCustomUBYTE(0);
    data.WriteCustomUBYTE(1);
    data.WriteCustomUBYTE(fRequesting ? fRequestedOffset : fOffset);
    return false;
}

void CPnlNoteSeqOffset::GetCustomData(NSFile_V7::CCustomData& data) const
{
    data.WriteCustomUBYTE(0);
    data.WriteCustomUBYTE(1);
    data.WriteCustomUBYTE(fOffset);
}

void CPnlNoteSeqOffset::SetCustomData(NSFile_V7::CCustomData const& data)
{
    // The first two bytes are read only to advance to the octave. All three reads come before any
    // member is written, so a throw on a short record leaves the control unchanged.
    data.ReadCustomUBYTE();
    data.ReadCustomUBYTE();
    const u8 offset = data.ReadCustomUBYTE();
    // The octave indexes the names and places the sliders' windows.
    if (offset > kMaxOffset)
        return;
    // Stored before the sliders are steered, because UpdateDependentSliders reads fOffset.
    fOffset = offset;
    UpdateDependentSliders();
}

void CPnlNoteSeqOffset::UpdateDependentSliders() const
{
    StepSliderSteering::Steer(GetContainer(), fParams,
                              [this](CPnlSeqSlider& slider) { slider.SetOffset(fOffset); });
}
