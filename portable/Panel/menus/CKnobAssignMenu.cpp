/*
 * Builds a two-level menu of knob pages and turns a chosen item into one undoable edit that
 * assigns a module to knobs. Filling the menu also picks the handler that will read the choice, so
 * CreateKnobAssignMenu has to run before HandleSelection. The user data number is the only link
 * between an item and its handler: Fill packs it, and the handlers unpack it with the same masks.
 * The patch or performance knob map then writes the steps into a pair, which goes to the patch
 * only if it holds any.
 */
#include "portable/Panel/menus/CKnobAssignMenu.h"

#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Patch/performance/CPerformance.h"

#include <cstdio>

using NSVostrane::u32;
using NSVostrane::u8;

namespace
{

NSVostrane::CMenuItemInfo Item(const char* name, u32 userData)
{
    NSVostrane::CMenuItemInfo item;
    item.SetName(name);
    item.fUserData = userData;
    return item;
}

} // namespace

CKnobAssignMenu::CKnobAssignMenu(unsigned char moduleType, CPatch* patch,
                                 NSFile_V7::EContext context, unsigned char moduleID)
    : fPatch(patch), fContext(context), fModuleID(moduleID), fModuleType(moduleType)
{
}

CKnobAssignMenu::~CKnobAssignMenu()
{
    // The items first, so that no item opens a page while the pages go.
    DeleteAllItems();
}

void CKnobAssignMenu::CreateKnobAssignMenu(EMenuType type)
{
    // The handler doubles as the "already filled" mark; a second fill would append five more pages
    // and replace the submenus that the first items still use.
    if (fHandler != nullptr)
        return;
    switch (type)
    {
    case kNormalMenu:
        Fill(0, &CKnobAssignMenu::IsKnobPageUsed);
        fHandler = &CKnobAssignMenu::HandleNormalKnobAssignment;
        return;
    case kGlobalMenu:
        Fill(kGlobalBit, &CKnobAssignMenu::IsGlobalKnobPageUsed);
        fHandler = &CKnobAssignMenu::HandleGlobalKnobAssignment;
        return;
    }
}

void CKnobAssignMenu::Fill(u32 globalBit, bool (CKnobAssignMenu::*isUsed)(u8) const)
{
    const int assignable = GetNoOfAssignableParams(fModuleType);
    char name[NSVostrane::CMenuItemInfo::kMaxNameLength + 1] = {};
    for (int page = 0; page < kPages; ++page)
    {
        // The five pages start at knob pages 0, 3, 6, 9 and 12, so the highest column is 14 and
        // stays clear of the flag bits.
        const u8 first = static_cast<u8>(page * kColumns);
        const char letter = static_cast<char>('A' + page);
        const bool pageUsed =
            (this->*isUsed)(first) || (this->*isUsed)(first + 1) || (this->*isUsed)(first + 2);
        std::snprintf(name, sizeof name, pageUsed ? "Page %c (used)" : "Page %c", letter);
        // The page item carries the same user data as its "Multi Column" entry: page C gives 6 |
        // 0x40 = 0x46, or 0xC6 in the global menu.
        const NSVostrane::CMenuItemInfo pageItem = Item(name, first | kMultiColumnBit | globalBit);
        AppendItem(&pageItem);

        auto submenu = std::make_unique<NSVostrane::CMenu>();
        // A knob page holds 8 knobs, so the spilling choice is listed only from 9 assignable
        // parameters up.
        if (assignable > 8)
        {
            std::snprintf(name, sizeof name, "Multi Column (%d knobs)", assignable);
            const NSVostrane::CMenuItemInfo multi = Item(name, first | kMultiColumnBit | globalBit);
            submenu->AppendItem(&multi);
        }
        for (int column = 1; column <= kColumns; ++column)
        {
            // Column 2 of page C is knob page 6 + 2 - 1 = 7.
            const u8 knobPage = static_cast<u8>(first + column - 1);
            std::snprintf(name, sizeof name,
                          (this->*isUsed)(knobPage) ? "Column %d (used)" : "Column %d", column);
            const NSVostrane::CMenuItemInfo item = Item(name, knobPage | globalBit);
            submenu->AppendItem(&item);
        }
        // The page number serves as item position because the menu starts empty and gets one item
        // per pass. Moving the owner into fPages afterwards leaves the hung pointer valid, as the
        // submenu object itself stays put.
        SetSubMenu(static_cast<NSVostrane::u16>(page), submenu.get());
        fPages[static_cast<std::size_t>(page)] = std::move(submenu);
    }
}

bool CKnobAssignMenu::IsKnobPageUsed(u8 knobPage) const
{
    return fPatch != nullptr && fPatch->GetKnobMap().IsPageUsed(knobPage);
}

bool CKnobAssignMenu::IsGlobalKnobPageUsed(u8 knobPage) const
{
    CPerformance const* performance = fPatch != nullptr ? fPatch->GetPerformance() : nullptr;
    return performance != nullptr && performance->GetKnobMap().IsPageUsed(knobPage);
}

void CKnobAssignMenu::HandleSelection(unsigned short userData)
{
    // The handlers use fPatch unchecked and rely on this test.
    if (fHandler == nullptr || fPatch == nullptr)
        return;
    auto pair = std::make_unique<CUndoRedoPair>(false);
    (this->*fHandler)(*pair, userData);
    if (pair->GetRedoSize() != 0)
        fPatch->UndoUserBubbleOutput(std::move(pair));
}

void CKnobAssignMenu::HandleNormalKnobAssignment(CUndoRedoPair& pair, int userData)
{
    // User data 0x47 splits into knob page 7 with multi column set.
    const u8 page = static_cast<u8>(userData & kPageMask);
    const bool multi = (userData & kMultiColumnBit) != 0;
    fPatch->GetKnobMap().GetAssignModuleToPageMolecules(pair, fModuleType, fContext, fModuleID,
                                                        page, multi);
}

void CKnobAssignMenu::HandleGlobalKnobAssignment(CUndoRedoPair& pair, int userData)
{
    CPerformance* performance = fPatch->GetPerformance();
    if (performance == nullptr)
        return;
    // The mask also strips the global bit, so 0x87 gives knob page 7, single column.
    const u8 page = static_cast<u8>(userData & kPageMask);
    const bool multi = (userData & kMultiColumnBit) != 0;
    performance->GetKnobMap().GetAssignModuleToPageMolecules(
        pair, fPatch->GetSlotNumber(), fModuleType, fContext, fModuleID, page, multi);
}

int CKnobAssignMenu::GetNoOfAssignableParams(unsigned char moduleType)
{
    CBuildModule const* builder = CModuleFactory::gFactory != nullptr
                                      ? CModuleFactory::gFactory->GetModuleBuilder(moduleType)
                                      : nullptr;
    // A count of kNone is treated like a missing table; it must not reach the loops below as a
    // real count.
    if (builder == nullptr || builder->GetParamInfo() == nullptr ||
        builder->GetParamCount() == CBuildModule::kNone)
        return 0;
    SParamInfo const* params = builder->GetParamInfo();
    const unsigned count = builder->GetParamCount();
    int assignable = 0;
    for (unsigned param = 0; param < count; ++param)
    {
        // A parameter is left out once another one names it as companion; naming itself does not
        // count. With 10 parameters, two of them companions of others, the result is 8 and the
        // menu gets no multi column entry.
        bool companion = false;
        for (unsigned other = 0; other < count && !companion; ++other)
            companion = other != param && params[other].companion == param;
        if (!companion)
            ++assignable;
    }
    return assignable;
}

bool CKnobAssignMenu::HasKnobAssignMenu(unsigned char moduleType)
{
    return GetNoOfAssignableParams(moduleType) > 0;
}

bool CKnobAssignMenu::HasCustomImplementation(unsigned char)
{
    return false;
}

void CKnobAssignMenu::CreateCustomKnobAssignMenu() {}
