#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "portable/Panel/parts/CTextViewGUI.h"

#include <memory>
#include <string>

class CFrameButtonGUI;

// A combo box: the text of its chosen item beside a drop-down arrow strip
// (its rightmost 9 pixels); a click pops up a menu of the items. An item's
// id is its position in the menu: ids run 0, 1, 2 ... in the order the
// items are added. A pick stores a request and runs the setup cycle; the
// request stands until the owner applies it with SetSelectedItem. Main
// thread only.
class CComboBoxView : public NSVostrane::CControlView
{
public:
    explicit CComboBoxView(NSVostrane::CGroupView* parent);
    ~CComboBoxView() override;

    // Appends an item; the text is shown at once when the id is the
    // selected one.
    void AddItem(unsigned long const& id, std::string const& text);
    // A different id becomes the selected and the requested item and is
    // shown; the shown text changes only when an item stands at that
    // position.
    void SetSelectedItem(unsigned long const& id);
    unsigned long GetSelectedItem() const { return fSelectedItem; }
    // True, with the requested item, while it differs from the selected one.
    bool GetRequestedChange(unsigned long* id) const;
    std::string const& GetShownText() const { return fText.GetString(); }

    // Pops up the menu at the view's top-left corner; a pick requests that
    // item, a dismissal nothing.
    void Click(NSVostrane::CClickSpec const& spec) override;
    void Draw() override;
    void UpdateGraphics() override;

private:
    // The text of the item at the position, if one stands there.
    bool ItemText(unsigned long position, std::string& text) const;

    CTextViewGUI fText;
    std::unique_ptr<CFrameButtonGUI> fArrow;
    NSVostrane::CMenu fMenu;
    NSVostrane::u32 fSelectedItem = 0;
    NSVostrane::u32 fRequestedItem = 0;
};
