#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/menus/CControlMenu.h"

#include <memory>

namespace NSVostrane
{
class CMenu;
}

// The context menu of a morph group's amount knob on the morph strip: the
// control menu of the knob, its morph item replaced by two items for the
// knob's group in the patch's focused variation: "Clear Group" removes every
// morph of the group, "Copy To" (a submenu of the eight groups, the knob's
// own disabled) gives each parameter of the group the same morph amount in
// another group, where the parameter keeps a morph it has there already.
// Both fill the pair of DoContextMenu, one user edit. Main thread only.
class CMorphControlMenu : public CControlMenu
{
public:
    // The knob of group 0..7 on the strip, for the patch.
    CMorphControlMenu(CPatch* patch, CPnlControl const* control, NSVostrane::u8 group);
    ~CMorphControlMenu() override;

    // The control menu's marks, then the group items'.
    void InitMenus() override;
    // "Clear Group" and the "Copy To" items; anything else as the control
    // menu does it.
    void HandleMenuSelection(NSVostrane::CMenu* menu, unsigned short item,
                             CUndoRedoPair* pair) override;

    NSVostrane::u8 GetGroup() const { return fGroup; }
    NSVostrane::CMenu const& GetCopyToMenu() const { return *fCopyToMenu; }

private:
    void ClearGroup(CUndoRedoPair& pair) const;
    void CopyGroup(NSVostrane::u8 target, CUndoRedoPair& pair) const;

    std::unique_ptr<NSVostrane::CMenu> fCopyToMenu;
    NSVostrane::u8 fGroup;
};
