/*
 * Shows a text supplied by the derived class's GetText and, with two or more modes, lets clicks
 * step through them. A click only computes the next mode and asks the container for a change;
 * GetCustomRequestedChange writes that mode out, and fCurrentMode moves only in SetCustomData.
 * That call also forces the next UpdateGraphics to read the text again.
 */
#include "portable/Panel/customs/CPnlInfoTextABC.h"

#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"

using NSVostrane::s16;
using NSVostrane::u8;

CPnlInfoTextABC::CPnlInfoTextABC(CPanel* panel, int x, int y, u8 modeCount, int width, int height)
    : CPnlCustom(panel, x, y, 1), fText(this, std::string()), fModeCount(modeCount), fWidth(width),
      fHeight(height)
{
    SetSize(static_cast<s16>(width), static_cast<s16>(height));
}

CPnlInfoTextABC::~CPnlInfoTextABC() = default;

void CPnlInfoTextABC::Draw()
{
    fText.Draw(GetRect());
}

void CPnlInfoTextABC::SetWidth(short width)
{
    fWidth = width;
    GetRectPtr()->SetWidth(width);
}

void CPnlInfoTextABC::UpdateGraphics()
{
    if (!fForcedUpdate && !fUpdateRequest && !IsDirtyDependencies())
        return;
    std::string text;
    GetText(text);
    // Comparing the strings avoids a redraw when a dependency changed but its text did not.
    if (text != fText.GetString())
    {
        fText.SetString(text);
        Invalidate(true);
    }
    fForcedUpdate = false;
    fUpdateRequest = false;
    CleanDirtyDependencies();
}

bool CPnlInfoTextABC::OnClick(short, short)
{
    return HandleClick();
}

bool CPnlInfoTextABC::OnSecondClick(short, short)
{
    return HandleClick();
}

bool CPnlInfoTextABC::HandleClick()
{
    if (fModeCount < 2)
        return false;
    // Wraps after the last mode: with three modes the clicks give 0, 1, 2, 0.
    fRequestedMode = fCurrentMode + 1 >= fModeCount ? 0 : static_cast<u8>(fCurrentMode + 1);
    GetContainer()->CustomRequestChange();
    return true;
}

bool CPnlInfoTextABC::GetCustomRequestedChange(NSFile_V7::CCustomData& data)
{
    if (fModeCount < 2)
        return false;
    // The byte is written even when the mode is unchanged; the result alone tells whether it
    // differs from the current one.
    data.WriteCustomUBYTE(fRequestedMode);
    return fRequestedMode != fCurrentMode;
}

void CPnlInfoTextABC::SetCustomData(NSFile_V7::CCustomData const& data)
{
    if (fModeCount < 2 || data.IsAtEnd())
        return;
    const u8 mode = data.ReadCustomUBYTE();
    if (mode >= fModeCount)
        return;
    fCurrentMode = mode;
    // A mode change marks no dependency dirty, so without this flag UpdateGraphics could return
    // early and keep the old mode's text.
    fForcedUpdate = true;
}

void CPnlInfoTextABC::GetCustomData(NSFile_V7::CCustomData& data) const
{
    if (fModeCount >= 2)
        data.WriteCustomUBYTE(fCurrentMode);
}
