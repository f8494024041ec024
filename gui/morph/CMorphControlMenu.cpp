/*
 * Rebuilds an inherited control menu around one morph group. The constructor puts the group items
 * in place, InitMenus sets which can be chosen, and HandleMenuSelection leads a choice to
 * ClearGroup, CopyGroup or the base menu. The two group methods walk the morphs of the focused
 * variation and collect their changes in the caller's undo and redo pair.
 */
#include "gui/morph/CMorphControlMenu.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/maps/CMorphMap.h"

#include <string>
#include <utility>

using NSVostrane::CMenu;
using NSVostrane::CMenuItemInfo;
using NSVostrane::u16;
using NSVostrane::u8;

namespace
{
constexpr u8 kGroups = 8;
constexpr u16 kClearGroupIndex = 0;
constexpr u16 kCopyToIndex = 1;
} // namespace

CMorphControlMenu::CMorphControlMenu(CPatch* patch, CPnlControl const* control, u8 group)
    : CControlMenu(patch, control), fCopyToMenu(std::make_unique<CMenu>()), fGroup(group)
{
    RemoveMorphMenu();
    CMenuItemInfo clear;
    clear.SetName("Clear Group");
    // HandleMenuSelection knows this item by its command id, whereas the copy targets are known by
    // the menu they lie in.
    clear.fCommandID = kCmdMorph;
    fMenu.InsertItem(kClearGroupIndex, &clear);
    CMenuItemInfo copy;
    copy.SetName("Copy To");
    fMenu.InsertItem(kCopyToIndex, &copy);
    // Item index g is group g, shown as g + 1, so a chosen index serves directly as the copy
    // target.
    for (u8 g = 0; g < kGroups; ++g)
        fCopyToMenu->AppendItem(("Group " + std::to_string(g + 1)).c_str(), 0);
    fMenu.SetSubMenu(kCopyToIndex, fCopyToMenu.get());
    // While the base constructor runs, a virtual call cannot reach this override, so the marks are
    // set here, once the items and the submenu exist.
    CMorphControlMenu::InitMenus();
}

CMorphControlMenu::~CMorphControlMenu() = default;

void CMorphControlMenu::InitMenus()
{
    CControlMenu::InitMenus();
    fMenu.EnableItem(kClearGroupIndex, true);
    fMenu.EnableItem(kCopyToIndex, true);
    for (u8 g = 0; g < kGroups; ++g)
        fCopyToMenu->EnableItem(g, g != fGroup);
}

void CMorphControlMenu::HandleMenuSelection(CMenu* menu, unsigned short item, CUndoRedoPair* pair)
{
    if (menu == fCopyToMenu.get())
    {
        // Repeats the rule of the disabled item, so a group is not copied onto itself whatever
        // index arrives.
        if (item < kGroups && item != fGroup)
            CopyGroup(static_cast<u8>(item), *pair);
        return;
    }
    if (menu == &fMenu && menu->GetCommandID(item) == kCmdMorph)
    {
        ClearGroup(*pair);
        return;
    }
    CControlMenu::HandleMenuSelection(menu, item, pair);
}

void CMorphControlMenu::ClearGroup(CUndoRedoPair& pair) const
{
    const u8 variation = fPatch->GetFocusedParamSetting();
    // The const access picks the read-only map, which the iterator walks while the changes gather
    // in the pair.
    CMorphMap const& morphs = std::as_const(*fPatch).GetMorphMap();
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(morphs, variation); !it.IsAtEnd();
         ++it)
        if (it.GetMorphGroup().fValue == fGroup)
            morphs.GetDeassignMorphMolecules(
                pair, NSFile_V7::CParamSpec(it.GetContext(), it.GetModuleID(), it.GetParamNo()),
                variation, it.GetMorphGroup(), false);
}

// With fGroup 1 and target 4, each morph of group 1 is assigned to group 4 with its own delta;
// nothing here removes the source morph.
void CMorphControlMenu::CopyGroup(u8 target, CUndoRedoPair& pair) const
{
    const u8 variation = fPatch->GetFocusedParamSetting();
    CMorphMap const& morphs = std::as_const(*fPatch).GetMorphMap();
    for (NSFile_V11::CMorphMapData_11::CMorphSpecIterator it(morphs, variation); !it.IsAtEnd();
         ++it)
        if (it.GetMorphGroup().fValue == fGroup)
            morphs.GetAssignMorphToParamMolecules(
                pair, NSFile_V7::CParamSpec(it.GetContext(), it.GetModuleID(), it.GetParamNo()),
                variation, CMorphMap::TMorphGroup(target), it.GetMorphDelta(), false);
}
