/*
 * Builds a menu of replacement module types and turns the user's choice back into a type. The
 * constructor fills the menu once, storing each type in its item's user data. DoReplaceMenu shows
 * it and passes the chosen menu and index to HandleSelection, which decodes that data.
 */
#include "gui/menus/CModuleReplaceMenu.h"

#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/support/FrameworkLog.h"
#include "Vostrane/Core/views/CView.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/CReplaceDataBase.h"

#include <string>
#include <vector>

namespace
{

// Marks an item as a module: type 135 is stored as 0x10087, and masking with kTypeMask gives
// 0x10000 again.
constexpr NSVostrane::u32 kModuleItem = 0x10000;

} // namespace

CModuleReplaceMenu::CModuleReplaceMenu(unsigned char type, NSFile_V7::EContext context)
    : fMenu(std::make_unique<NSVostrane::CMenu>())
{
    std::vector<unsigned char> candidates;
    if (CReplaceDataBase const* database = CReplaceDataBase::Get())
        database->GetReplaceCandidates(type, &candidates);
    else
        NSVostrane::LogError("Module replace menu: the replacement database is missing");
    for (unsigned char candidate : candidates)
    {
        // A type the catalogue cannot make is not offered.
        CBuildModule const* builder = CModuleFactory::gFactory != nullptr
                                          ? CModuleFactory::gFactory->GetModuleBuilder(candidate)
                                          : nullptr;
        if (builder == nullptr)
            continue;
        std::string hint;
        builder->GetToolbarHintText(hint);
        NSVostrane::CMenuItemInfo item;
        item.SetName(hint.c_str());
        item.fUserData = kModuleItem + candidate;
        // The module's own type stays visible but cannot be picked.
        item.fDisabledFlag = candidate == type || !builder->IsValidContext(context);
        fMenu->AppendItem(&item);
        // Disabled items count too, so this is the number of items listed, not of possible
        // choices.
        ++fCandidateCount;
    }
}

CModuleReplaceMenu::~CModuleReplaceMenu() = default;

bool CModuleReplaceMenu::DoReplaceMenu(NSVostrane::CView& view,
                                       NSVostrane::CLocalPoint const& point, unsigned char* newType)
{
    // The module's own type is normally one of the candidates, so a count of 1 offers no real
    // change.
    if (fCandidateCount < 2)
        return false;
    NSVostrane::u16 item = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    // The index belongs to the menu returned in chosen, so that menu, not fMenu, is passed on.
    if (!view.DoContextMenuUtil(point, fMenu.get(), &item, &chosen) || chosen == nullptr)
        return false;
    return HandleSelection(*chosen, item, newType);
}

bool CModuleReplaceMenu::HandleSelection(NSVostrane::CMenu const& menu, unsigned short item,
                                         unsigned char* newType) const
{
    // Checked before GetItemInfo so that an index past the end is never looked up.
    if (item >= menu.CountItems())
        return false;
    NSVostrane::CMenuItemInfo info;
    menu.GetItemInfo(item, &info);
    if ((info.fUserData & kTypeMask) != kModuleItem)
        return false;
    *newType = static_cast<unsigned char>(info.fUserData & 0xff);
    return true;
}
