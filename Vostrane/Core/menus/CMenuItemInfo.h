#pragma once

#include "Vostrane/Core/support/IntTypes.h"

namespace NSVostrane
{

class CMenu;

// The command an item stands for; 0 means none (choosing it does nothing).
using TMenuCommandID = u32;
// A help id; 0 means none.
using TContextHelpID = u32;

// The record of one menu item, kept by its menu in item order. A plain value
// (copies share the sub-menu pointer, which no record owns).
class CMenuItemInfo
{
public:
    enum EItemType : s32
    {
        kTypeDivider = 0,
        kTypeString = 1,
        kTypeSubMenu = 2
    };

    // Item texts hold at most this many characters.
    static constexpr int kMaxNameLength = 64;

    // Copies at most kMaxNameLength characters of the text (null: empty).
    void SetName(const char* text);

    EItemType fItemType = kTypeString;
    bool fDisabledFlag = false;
    // The item goes at the next reset of its menu (window-list items).
    bool fAutoDeleteFlag = false;
    TMenuCommandID fCommandID = 0;
    // Mac Roman, zero-terminated.
    char fName[kMaxNameLength + 1] = {};
    u32 fUserData = 0;
    // The command-key equivalent, 0 none.
    char fShortCutKey = 0;
    char fNavigationKey = 0;
    TContextHelpID fHelpID = 0;
    bool fCheckedFlag = false;
    // The menu a kTypeSubMenu item opens; observed, never owned.
    CMenu* fSubMenu = nullptr;
};

} // namespace NSVostrane
