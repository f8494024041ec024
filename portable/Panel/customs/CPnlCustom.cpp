/*
 * Keeps a panel item in step with the parameters and part selectors it depends on. Values are
 * pulled from the container when asked for, while ParamChange and SelectorChange only raise
 * fUpdateRequest for the next update. The last recorded parameter values let a subclass see a
 * change without being told. In the other direction, GetDependencyRequestedChange collects the
 * values the item wants to set.
 */
#include "portable/Panel/customs/CPnlCustom.h"

#include "portable/Panel/CCustomContainerInterface.h"
#include "portable/Panel/items/TGroupCrossCast.h"

using NSVostrane::u8;

CPnlCustom::CPnlCustom(NSVostrane::CGroupView* panel, int x, int y, u8 dependencyCount)
    : CPanelItem(panel, x, y)
{
    // This runs before the subclass's constructor, so the container gets an item that is not fully
    // built yet.
    if (CCustomContainerInterface* c = GetContainer())
        c->AddCustom(this);
    // Room only, not a limit: AddDependency may go past it.
    fDependencies.reserve(dependencyCount);
}

CPnlCustom::~CPnlCustom() = default;

bool CPnlCustom::OnClick(short, short)
{
    return false;
}

void CPnlCustom::AddDependency(CDependencyItem const& dependency)
{
    fDependencies.push_back(dependency);
}

bool CPnlCustom::GetRequestedChange(u8, u8&)
{
    return false;
}

CCustomContainerInterface* CPnlCustom::GetContainer() const
{
    // The cross cast to the container goes through fContainer, which is handed the current
    // superview on each call.
    NSVostrane::CGroupView* superView = GetSuperView();
    return fContainer.Get(superView, [superView]
                          { return TGroupCrossCast<CCustomContainerInterface>::Of(superView); });
}

u8 CPnlCustom::GetDependencyValue(u8 i) const
{
    if (i >= fDependencies.size())
        return 0;
    CDependencyItem const& d = fDependencies[i];
    switch (d.fType)
    {
    case CDependencyItem::kParameter:
        return GetContainer()->CustomGetParamValue(static_cast<u8>(d.fNumber));
    case CDependencyItem::kPartSelector:
        return GetContainer()->CustomGetSelectorValue(static_cast<u8>(d.fNumber));
    }
    return 0;
}

void CPnlCustom::GetParamHintText(u8 i, std::string& text) const
{
    if (i < fDependencies.size())
        GetContainer()->CustomGetHintText(static_cast<u8>(fDependencies[i].fNumber), text);
}

// Part selectors are not compared here; their changes reach the item through SelectorChange.
bool CPnlCustom::IsDirtyDependencies() const
{
    for (CDependencyItem const& d : fDependencies)
    {
        if (d.fType != CDependencyItem::kParameter)
            continue;
        const u8 number = static_cast<u8>(d.fNumber);
        const auto last = fLastValues.find(number);
        const u8 recorded = last == fLastValues.end() ? 0 : last->second;
        if (GetContainer()->CustomGetParamValue(number) != recorded)
            return true;
    }
    return false;
}

// Goes with IsDirtyDependencies: without this call after an update, the same change would count as
// new again.
void CPnlCustom::CleanDirtyDependencies()
{
    for (CDependencyItem const& d : fDependencies)
        if (d.fType == CDependencyItem::kParameter)
        {
            const u8 number = static_cast<u8>(d.fNumber);
            fLastValues[number] = GetContainer()->CustomGetParamValue(number);
        }
}

bool CPnlCustom::IsDependentOf(u8 param) const
{
    for (CDependencyItem const& d : fDependencies)
        if (d.fType == CDependencyItem::kParameter && d.fNumber == param)
            return true;
    return false;
}

// Does not compare values, so a report of an unchanged value also forces an update.
bool CPnlCustom::ParamChange(u8 param)
{
    if (!IsDependentOf(param))
        return false;
    fUpdateRequest = true;
    return true;
}

bool CPnlCustom::SelectorChange(u8 selector)
{
    for (CDependencyItem const& d : fDependencies)
        if (d.fType == CDependencyItem::kPartSelector && d.fNumber == selector)
        {
            fUpdateRequest = true;
            return true;
        }
    return false;
}

// Gives one change per call. GetRequestedChange gets the place in the list, but paramNo gets the
// parameter's number: with the dependencies S1 and 7, place 1 is asked and 7 is returned.
bool CPnlCustom::GetDependencyRequestedChange(u8& paramNo, u8& value)
{
    for (std::size_t i = 0; i < fDependencies.size(); ++i)
    {
        CDependencyItem const& d = fDependencies[i];
        if (d.fType == CDependencyItem::kParameter && GetRequestedChange(static_cast<u8>(i), value))
        {
            paramNo = static_cast<u8>(d.fNumber);
            return true;
        }
    }
    return false;
}
