/*
 * Picks a context menu by the point clicked and turns the chosen item into a patch change.
 * DoContextMenu tries the variation buttons, then the voices display and its buttons, and hands
 * points on other sub views to the base class. A voices choice goes out as a header request, a
 * variation choice through CopyVariation.
 */
#include "gui/PatchWindow/CPatchToolbar.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatch.h"

#include <array>
#include <cstdint>
#include <string>

using namespace NSVostrane;

namespace
{

// The voices menu's items, in order; the first two are modes.
constexpr std::array<char const*, 7> kVoicesItems = {"Legato", "Mono", "2", "4", "8", "16", "32"};
// Parallel to kVoicesItems by index: item 4 reads "8" and gives 8 voices. The two zeros only hold
// the places of the modes, which set no count.
constexpr std::array<unsigned char, 7> kVoicesCounts = {0, 0, 2, 4, 8, 16, 32};
constexpr u16 kLegatoItem = 0;
constexpr u16 kMonoItem = 1;
constexpr std::uint32_t kPoly = 0;
constexpr std::uint32_t kMono = 1;
constexpr std::uint32_t kLegato = 2;

// The copy submenu: the eight variations, a divider, then Init.
constexpr u16 kInitItem = CPatchToolbar::kVariationButtons + 1;

} // namespace

bool CPatchToolbar::IsOn(CView const& view, CLocalPoint const& point)
{
    return view.IsPointInView(point.fX, point.fY);
}

void CPatchToolbar::DoContextMenu(CLocalPoint const& point)
{
    if (fVariationButtons != nullptr && IsOn(*fVariationButtons, point))
    {
        DoVariationMenu(point);
        return;
    }
    if (IsOn(fVoicesView, point) || IsOn(fVoicesButtons, point))
    {
        DoVoicesMenu(point);
        return;
    }
    // A point on the bare band finds no sub view and opens no menu.
    if (FindSubViewAt(point.fX, point.fY) != nullptr)
        CPatchBackground::DoContextMenu(point);
}

void CPatchToolbar::DoVariationMenu(CLocalPoint const& point)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    const u8 focused = patch->GetFocusedParamSetting();
    CMenu copyTo;
    for (u8 v = 0; v < kVariationButtons; ++v)
    {
        copyTo.AppendItem(("Variation " + std::to_string(v + 1)).c_str(), 0);
        // The focused variation is the source of the copy, so it cannot be picked as its target.
        copyTo.EnableItem(v, v != focused);
    }
    CMenuItemInfo divider;
    divider.fItemType = CMenuItemInfo::kTypeDivider;
    copyTo.AppendItem(&divider);
    copyTo.AppendItem("Variation Init", 0);
    CMenu menu;
    menu.AppendItem("Copy Focused To", 0);
    menu.SetSubMenu(0, &copyTo);

    u16 item = CMenu::kNoItemChosen;
    CMenu* chosen = nullptr;
    // Item numbers start at 0 in each menu, so the number counts only together with the menu it
    // came from.
    if (!DoContextMenuUtil(point, &menu, &item, &chosen) || chosen != &copyTo)
        return;
    // With eight variations, items 0 to 7 are targets, 8 is the divider and matches neither test,
    // and 9 is Init.
    if (item < kVariationButtons && item != focused)
        CopyVariation(*patch, focused, static_cast<u8>(item));
    else if (item == kInitItem)
        CopyVariation(*patch, focused, kInitVariation);
}

void CPatchToolbar::DoVoicesMenu(CLocalPoint const& point)
{
    CPatch* patch = GetPatch();
    if (patch == nullptr)
        return;
    CMenu menu;
    for (char const* text : kVoicesItems)
        menu.AppendItem(text, 0);
    u16 item = CMenu::kNoItemChosen;
    CMenu* chosen = nullptr;
    if (!DoContextMenuUtil(point, &menu, &item, &chosen) || chosen != &menu ||
        item >= kVoicesItems.size())
        return;
    // Works on a copy and sends it whole. Legato and Mono change the mode alone, so the voice
    // count stays in the header.
    CPatchHeader header = patch->GetRequestedPatchHeader();
    if (item == kLegatoItem)
        header.fVoiceMode = kLegato;
    else if (item == kMonoItem)
        header.fVoiceMode = kMono;
    else
    {
        header.fVoiceMode = kPoly;
        header.SetVoiceCount(kVoicesCounts[item]);
    }
    patch->RequestPatchHeaderChange(header);
}
