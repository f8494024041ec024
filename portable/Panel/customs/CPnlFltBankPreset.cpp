/*
 * Turns a click on one of two buttons into a single panel edit that writes one value to 14
 * dependencies. OnClick passes the click to the button under it, HandleChangeRequests later asks
 * both buttons whether they fired, and Request opens the edit. While the edit runs,
 * GetRequestedChange hands out fValue, with fNextDependency as the cursor.
 */
#include "portable/Panel/customs/CPnlFltBankPreset.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CustomControlClick.h"

using NSVostrane::s16;
using NSVostrane::u8;

CPnlFltBankPreset::CPnlFltBankPreset(CPanel* panel, int x, int y)
    : CPnlCustom(panel, x, y, kBands), fMin(std::make_unique<CTextPushButton>(this, "Min")),
      fMax(std::make_unique<CTextPushButton>(this, "Max"))
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlFltBankPreset::~CPnlFltBankPreset() = default;

void CPnlFltBankPreset::PositionSubViews()
{
    if (!fMin || !fMax)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    const NSVostrane::CLocalRect min(r.fLeft, r.fTop, static_cast<s16>(r.fLeft + kButtonWidth),
                                     r.fBottom);
    // With the item's left edge at 100, "Min" spans 100 to 122 and "Max" 128 to 150, so 6 pixels
    // stay free between them.
    const auto maxLeft = static_cast<s16>(r.fLeft + kMaxLeft);
    const NSVostrane::CLocalRect max(maxLeft, r.fTop, static_cast<s16>(maxLeft + kButtonWidth),
                                     r.fBottom);
    fMin->Position(&min);
    fMax->Position(&max);
}

bool CPnlFltBankPreset::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlFltBankPreset::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlFltBankPreset::HandleChangeRequests()
{
    if (fMin->GetRequestedChange())
        Request(0);
    if (fMax->GetRequestedChange())
        Request(127);
}

void CPnlFltBankPreset::Request(u8 value)
{
    CCustomContainerInterface* container = GetContainer();
    if (container == nullptr)
        return;
    // Value and cursor are set before the container is called, because GetRequestedChange reads
    // both during that call.
    fValue = value;
    fNextDependency = 0;
    container->CustomDependencyRequestChange();
    fNextDependency = kBands;
}

bool CPnlFltBankPreset::GetRequestedChange(u8 dependency, u8& value)
{
    // Accepts the dependencies in ascending order only, each once: after 0 was served, a second 0
    // is refused and 1 is next. At kBands the cursor is at rest and nothing is served.
    if (dependency != fNextDependency || fNextDependency >= kBands)
        return false;
    value = fValue;
    ++fNextDependency;
    return true;
}
