/*
 * Keeps two positions, the selected item and the requested one, and treats a difference between
 * them as a pending change. A click runs the menu and writes only the requested position; the
 * owner reads it through GetRequestedChange and makes both equal again with SetSelectedItem. The
 * text part follows the selected item alone.
 */
#include "gui/widgets/CComboBoxView.h"

#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

using NSVostrane::CLocalRect;
using NSVostrane::s16;
using NSVostrane::u16;
using NSVostrane::u32;

namespace
{
// The width of the arrow strip at the right edge.
constexpr s16 kArrowWidth = 9;
} // namespace

CComboBoxView::CComboBoxView(NSVostrane::CGroupView* parent)
    : NSVostrane::CControlView(parent), fText(this, std::string()),
      fArrow(std::make_unique<CFrameButtonGUI>(this, CFrameButtonGUI::kFrameWide))
{
    fArrow->SetState(CFrameButtonGUI::kUp);
}

// Defined here because the header only declares CFrameButtonGUI, and the unique_ptr needs the
// complete type to delete it.
CComboBoxView::~CComboBoxView() = default;

void CComboBoxView::AddItem(unsigned long const& id, std::string const& text)
{
    fMenu.AppendItem(text.c_str(), id);
    // The selection starts at 0, so the first item, added with id 0, supplies the initial text.
    if (id == fSelectedItem)
        fText.SetString(text);
}

void CComboBoxView::SetSelectedItem(unsigned long const& id)
{
    if (id == fSelectedItem)
        return;
    fSelectedItem = static_cast<u32>(id);
    fRequestedItem = fSelectedItem;
    std::string text;
    if (ItemText(id, text))
        fText.SetString(text);
    Invalidate(true);
}

bool CComboBoxView::GetRequestedChange(unsigned long* id) const
{
    // With item 2 selected, a pick of 5 reports 5 until it is applied; picking 2 again reports
    // nothing and leaves *id unwritten.
    if (fRequestedItem == fSelectedItem)
        return false;
    *id = fRequestedItem;
    return true;
}

bool CComboBoxView::ItemText(unsigned long position, std::string& text) const
{
    // Compared at full width, before the cast to 16 bits below could cut the position down to a
    // valid one.
    if (position >= fMenu.CountItems())
        return false;
    NSVostrane::CMenuItemInfo info;
    fMenu.GetItemInfo(static_cast<u16>(position), &info);
    text = info.fName;
    return true;
}

void CComboBoxView::Click(NSVostrane::CClickSpec const&)
{
    fArrow->SetState(CFrameButtonGUI::kDown);
    Invalidate(true);
    const CLocalRect r = GetRect();
    u16 index = NSVostrane::CMenu::kNoItemChosen;
    NSVostrane::CMenu* chosen = nullptr;
    if (DoContextMenuUtil(NSVostrane::CLocalPoint(r.fLeft, r.fTop), &fMenu, &index, &chosen))
        fRequestedItem = index;
    fArrow->SetState(CFrameButtonGUI::kUp);
    Invalidate(true);
    ForceSetup();
}

void CComboBoxView::Draw()
{
    const CLocalRect r = GetRect();
    fText.Draw(CLocalRect(r.fLeft, r.fTop, static_cast<s16>(r.fRight - kArrowWidth), r.fBottom));
    fArrow->DrawDropDown(
        CLocalRect(static_cast<s16>(r.fRight - kArrowWidth), r.fTop, r.fRight, r.fBottom));
}

void CComboBoxView::UpdateGraphics() {}
