#pragma once

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "gui/menus/CContextMenu.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Utility/CRangeAddOff.h"
#include "portable/Utility/RangeTags.h"

#include <array>

class CControlContainerInterface;
class CPatch;
class CPnlControl;
class CUndoRedoPair;

namespace NSVostrane
{
class CView;
}

// The context menu of one panel control bound to a module parameter: reset
// the parameter, morph it in the focused morph group, rename it, give it one
// of the patch's 120 knobs or of the performance's 120 global knobs, or a
// MIDI controller. Built for one context click with the marks of the moment
// (knobs in use, the parameter's knob and controller, its morph), shown once,
// and deleted by its maker.
//
// The menus come from the menu scripts 600128030 (the menu), 600128024 (the
// list of knob pages, twice) and 600128026 (the controller submenu). A script
// lacking an item named below is reported through the framework's failed
// check (_Verify) and the menu opens without that item. A script the string
// manager cannot give fails the construction.
//
// Edits: reset and morph commit real-time pairs of their own; knob and
// controller choices fill the pair that DoContextMenu makes and commits as a
// user pair. A failed edit leaves the patch unchanged, is logged and asks
// for the application's deferred alert 500128006.
//
// Ownership: the patch and the control are observed; both outlive the menu.
// The submenus are members: the menu that pops up is declared last, so it
// goes first. Derived menus (the morph strip's) are deleted through this
// class. Main thread only.
class CControlMenu
{
public:
    using TMorphGroup = CRangeAddOff<unsigned char, (unsigned char)0, 7, TagMorphGroup>;

    // Menu scripts (text ids).
    static constexpr long kMenuScript = 600128030;
    static constexpr long kKnobPagesScript = 600128024;
    static constexpr long kCtrlMenuScript = 600128026;

    // Command ids of the menu's items.
    static constexpr unsigned long kCmdDefaultValue = 1037;
    static constexpr unsigned long kCmdMorph = 1038;
    static constexpr unsigned long kCmdRename = 1039;
    static constexpr unsigned long kCmdKnobs = 1040;
    static constexpr unsigned long kCmdGlobalKnobs = 1041;
    static constexpr unsigned long kCmdMidiCtrl = 1042;
    // The knob page list: pages 1 to 15, and the remove item, whose command
    // the global list's copy takes instead.
    static constexpr unsigned long kCmdFirstKnobPage = 2010;
    static constexpr unsigned long kCmdRemoveKnob = 1069;
    static constexpr unsigned long kCmdRemoveGlobalKnob = 1070;
    // The controller submenu: the last controller received (inserted as its
    // first item), the controller dialog, remove.
    static constexpr unsigned long kCmdAssignLastCtrl = 1084;
    static constexpr unsigned long kCmdCtrlDialog = 1085;
    static constexpr unsigned long kCmdRemoveCtrl = 1089;

    static constexpr int kKnobPages = 15;
    static constexpr int kKnobsPerPage = 8;
    // The user data of a knob item is page × 8 + position, with this bit set
    // for a global knob.
    static constexpr NSVostrane::u32 kGlobalKnobBit = 0x80;
    // The place of the remove item in the knob page list.
    static constexpr NSVostrane::u16 kRemoveKnobIndex = 16;

    // Builds the menus for the control's parameter in the patch and marks
    // them (CControlMenu::InitMenus).
    CControlMenu(CPatch* patch, CPnlControl const* control);
    virtual ~CControlMenu();
    CControlMenu(CControlMenu const&) = delete;
    CControlMenu& operator=(CControlMenu const&) = delete;

    // Pops the menu up at the view-local point (x, y) and performs the
    // choice: HandleMenuSelection fills a new user pair, rename asks the
    // control (DoChangeName at the point), and a pair with redo molecules
    // is committed (CPatch::UndoUserBubbleOutput). Nothing when dismissed.
    // Never throws: a failure is logged and the pair dropped.
    void DoContextMenu(NSVostrane::CView const* view, short x, short y);

    // Sets the enable and check marks and the " (used)" suffixes from the
    // patch as it is now; a control without MIDI assignment, or with a
    // controller the instrument reserves, loses the controller item, and an
    // unmorphable one the morph item. May run again: the marks are set anew.
    virtual void InitMenus();
    // Performs the item at `item` of `menu` (the menu or one of its
    // submenus): reset and morph are committed at once, knob and controller
    // edits are added to `pair`. Patch and map failures pass on.
    virtual void HandleMenuSelection(NSVostrane::CMenu* menu, unsigned short item,
                                     CUndoRedoPair* pair);

    // The menu that pops up, with its submenus hung on it.
    CContextMenu const& GetMenu() const { return fMenu; }

protected:
    // Deletes the item carrying the command from the menu or a submenu; a
    // command no item carries is a failed check (_Verify).
    void RemoveItem(unsigned long id);
    // Each removes its item once and clears its flag.
    void RemoveMorphMenu();
    void RemoveKnobMenu();
    void RemoveCtrlMenu();
    // Both marks of the item carrying the command; nothing when none does.
    void CheckedAndEnabled(unsigned long id, bool checked, bool enabled);
    // The same, with " (used)" added to or taken from its name.
    void UsedCheckedAndEnabled(unsigned long id, bool used, bool checked, bool enabled);
    // 1069 / 1070: the parameter's patch / global knob goes.
    void HandleKnobMenu(unsigned long id, CUndoRedoPair* pair);
    // 1084, 1085, 1089.
    void HandleCtrlMenu(unsigned long id, CUndoRedoPair* pair);
    // 1085: the MIDI controller dialog, centred and modal, proposing the
    // parameter's controller (else the lowest assignable one); its answer
    // goes into the pair. A dialog that cannot be shown passes its failure
    // on; a failure of the map's builders afterwards drops the answer.
    void AskForCtrl(CUndoRedoPair& pair);

    // The control's container; none for a control outside one.
    CControlContainerInterface* Container() const;

    CPatch* fPatch;
    NSFile_V7::CParamSpec fParamSpec;
    CPnlControl const* fControl;
    // The morph group that the morph item shows and edits: the patch's
    // focused group when the menu was made; none (8) leaves the item
    // disabled.
    TMorphGroup fMorphGroup;
    bool fHasKnobMenu = true;
    bool fHasMorphMenu = true;
    bool fHasCtrlMenu = true;
    std::array<NSVostrane::CMenu, kKnobPages> fGlobalKnobPages;
    NSVostrane::CMenu fGlobalKnobMenu;
    std::array<NSVostrane::CMenu, kKnobPages> fKnobPages;
    NSVostrane::CMenu fKnobMenu;
    NSVostrane::CMenu fCtrlMenu;
    CContextMenu fMenu;

private:
    // Each item above that a script lacks is one failed check.
    void ReportMissingItems();
    bool FindItem(NSVostrane::CMenu& menu, unsigned long id, NSVostrane::CMenu** in,
                  NSVostrane::u16* index);
    void HangSubmenu(unsigned long id, NSVostrane::CMenu& submenu);
    void FillKnobPages(NSVostrane::CMenu& list, std::array<NSVostrane::CMenu, kKnobPages>& pages,
                       NSVostrane::u32 globalBit);
    void InsertLastCtrlItem();
    // `used`: per knob 0..119; `own`: the parameter's knob, 120 for none.
    void MarkKnobs(NSVostrane::CMenu& list, std::array<NSVostrane::CMenu, kKnobPages>& pages,
                   bool available, std::array<bool, kKnobPages * kKnobsPerPage> const& used,
                   unsigned own, unsigned long removeID);
    void MarkController();
    void MarkMorph();
    void ResetParameter();
    void MorphParameter();
    bool IsKnobItem(NSVostrane::CMenu const* menu) const;
};
