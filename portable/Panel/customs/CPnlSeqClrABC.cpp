/*
 * Writes one fixed value to the first fCount dependencies when its button is clicked.
 * HandleChangeRequests picks up the button's report and opens the edit, and GetRequestedChange
 * serves the values while fNextDependency counts up to fCount.
 */
#include "portable/Panel/customs/CPnlSeqClrABC.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CustomControlClick.h"

using NSVostrane::u8;

// The cursor starts at count, its rest position, so no value is served before the first click.
CPnlSeqClrABC::CPnlSeqClrABC(CPanel* panel, int x, int y, u8 count, u8 value)
    : CPnlCustom(panel, x, y, count), fClear(std::make_unique<CTextPushButton>(this, "Clr")),
      fCount(count), fValue(value), fNextDependency(count)
{
    SetInvalidateMode(kInvalidateNothing);
    SetSize(kWidth, kHeight);
    PositionSubViews();
}

CPnlSeqClrABC::~CPnlSeqClrABC() = default;

void CPnlSeqClrABC::PositionSubViews()
{
    if (!fClear)
        return;
    const NSVostrane::CLocalRect r = GetRect();
    fClear->Position(&r);
}

bool CPnlSeqClrABC::OnClick(short x, short y)
{
    CustomControlClick::PassToChild(*this, x, y);
    return true;
}

bool CPnlSeqClrABC::OnSecondClick(short x, short y)
{
    return OnClick(x, y);
}

void CPnlSeqClrABC::HandleChangeRequests()
{
    if (!fClear->GetRequestedChange())
        return;
    CCustomContainerInterface* container = GetContainer();
    if (container == nullptr)
        return;
    // Rewound before the call, which relies on it, and put back to rest afterwards even if not all
    // values were fetched.
    fNextDependency = 0;
    container->CustomDependencyRequestChange();
    fNextDependency = fCount;
}

bool CPnlSeqClrABC::GetRequestedChange(u8 dependency, u8& value)
{
    // With a count of 16, dependencies 0 to 15 are served once each in that order; a repeated or
    // skipped number gets false and leaves the cursor alone.
    if (dependency != fNextDependency || fNextDependency >= fCount)
        return false;
    value = fValue;
    ++fNextDependency;
    return true;
}
