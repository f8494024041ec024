/*
 * Steps through a panel's control list by index and by the module type's edit order. The
 * constructors and both jumps set the position through MoveTo, which turns a number beyond the
 * list into the end, so the position is a valid element or the end.
 */
#include "portable/Panel/CPanelParameterIterator.h"

#include "portable/Modules/CBuildModule.h"

using NSVostrane::u8;

CPanel::CParameterIterator::CParameterIterator(CPanel const* panel, u8 param)
    : fControls(&panel->fControls), fPanel(panel)
{
    MoveTo(param);
}

CPanel::CParameterIterator::CParameterIterator(CPanel* panel, u8 param)
    : CParameterIterator(static_cast<CPanel const*>(panel), param)
{
}

void CPanel::CParameterIterator::MoveTo(u8 param)
{
    fPosition = param < fControls->size() ? fControls->begin() + param : fControls->end();
}

CPanel::CParameterIterator& CPanel::CParameterIterator::operator++()
{
    if (fPosition != fControls->end())
        ++fPosition;
    return *this;
}

CPnlControl* CPanel::CParameterIterator::operator*() const
{
    return IsAtEnd() ? nullptr : *fPosition;
}

u8 CPanel::CParameterIterator::GetParamNo() const
{
    return static_cast<u8>(fPosition - fControls->begin());
}

bool CPanel::CParameterIterator::IsAtEnd() const
{
    return fPosition == fControls->end();
}

void CPanel::CParameterIterator::NavNextParam()
{
    CBuildModule const& type = fPanel->GetBuilder();
    // The type is asked only from a real parameter and only when it has an edit order; at the end
    // GetParamNo gives the list's size, which is no parameter number.
    if (IsAtEnd() || type.GetParamCount() == 0 || type.GetEditOrder() == nullptr)
        return;
    MoveTo(type.GetNextParamFrom(GetParamNo()));
}

void CPanel::CParameterIterator::NavPrevParam()
{
    CBuildModule const& type = fPanel->GetBuilder();
    if (IsAtEnd() || type.GetParamCount() == 0 || type.GetEditOrder() == nullptr)
        return;
    MoveTo(type.GetPreviousParamFrom(GetParamNo()));
}
