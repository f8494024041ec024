#pragma once

#include "portable/Port/CFlashData.h"

namespace NSVostrane
{
class CMenu;
}

// Builders of the submenus the editor's pop-up menus share. Every item they
// append has command id 0 and the given value as its user data; the caller
// tells the items apart by their place in the menu.
namespace ContextUtils
{

// "Slot A", "Slot B", ... one item per slot, appended at the end.
void MakeSlotsMenu(unsigned count, NSVostrane::CMenu& menu, unsigned long value);
// The 128 locations of the bank, appended at the end: "1  " and the name
// stored at location 0, or "Empty Location", and so on to "128  ...".
void MakeFlashBankMenu(CFlashData const& flash, NSVostrane::CMenu& menu,
                       CFlashData::TBankNumber bank, unsigned long value);

} // namespace ContextUtils
