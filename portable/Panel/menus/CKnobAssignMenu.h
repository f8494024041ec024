#pragma once

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/EContext.h"

#include <array>
#include <memory>

class CPatch;
class CUndoRedoPair;

// The submenu of a module panel's menu that lays a whole module onto a page
// of assignable knobs: the 120 knobs are 15 knob pages of 8, shown as the
// Parameter Pages window shows them, five pages A to E of three columns
// (knob page = page × 3 + column − 1). One instance serves the patch's own
// knobs, another the global knobs of the performance the patch sits in.
//
// Every item carries its choice in its user data: bits 0 to 5 the knob page,
// bit 6 "multi column" (the module's parameters spill over the following
// knob pages), bit 7 the global knobs. The panel hands the user data of a
// chosen item back to the instance whose bit 7 matches.
//
// The menu owns the five page submenus it hangs on its items; the patch is
// observed and must outlive the menu. Made for one context click, filled
// once, used at most once. Main thread only.
class CKnobAssignMenu : public NSVostrane::CMenu
{
public:
    enum EMenuType
    {
        kNormalMenu = 0,
        kGlobalMenu = 1
    };

    static constexpr NSVostrane::u32 kPageMask = 0x3f;
    static constexpr NSVostrane::u32 kMultiColumnBit = 0x40;
    static constexpr NSVostrane::u32 kGlobalBit = 0x80;

    // An empty menu; no item and no handler until CreateKnobAssignMenu.
    CKnobAssignMenu(unsigned char moduleType, CPatch* patch, NSFile_V7::EContext context,
                    unsigned char moduleID);
    // Deletes the items, then the page submenus, then the menu.
    ~CKnobAssignMenu() override;

    // Fills the menu for the patch's knobs or the performance's global
    // knobs, marking the pages and columns whose knobs have a target as
    // "(used)". A patch in no performance marks nothing as used in the
    // global kind. Any other value, or a second call, does nothing.
    void CreateKnobAssignMenu(EMenuType type);
    // Lays the module onto the chosen knob page as one user edit of the
    // patch (nothing when the edit has no step). Nothing before the menu is
    // filled. Failures of the edit pass on.
    void HandleSelection(unsigned short userData);

    // The parameters of the type's table that no other parameter of the
    // type names as its companion; 0 for a type the module catalogue does
    // not describe.
    static int GetNoOfAssignableParams(unsigned char moduleType);
    // At least one assignable parameter.
    static bool HasKnobAssignMenu(unsigned char moduleType);
    // Hooks for types with a knob layout of their own: none has one.
    static bool HasCustomImplementation(unsigned char moduleType);
    void CreateCustomKnobAssignMenu();

private:
    static constexpr int kPages = 5;
    static constexpr int kColumns = 3;

    using THandler = void (CKnobAssignMenu::*)(CUndoRedoPair&, int);

    void Fill(NSVostrane::u32 globalBit, bool (CKnobAssignMenu::*isUsed)(NSVostrane::u8) const);
    bool IsKnobPageUsed(NSVostrane::u8 knobPage) const;
    bool IsGlobalKnobPageUsed(NSVostrane::u8 knobPage) const;
    void HandleNormalKnobAssignment(CUndoRedoPair& pair, int userData);
    void HandleGlobalKnobAssignment(CUndoRedoPair& pair, int userData);

    CPatch* fPatch;
    NSFile_V7::EContext fContext;
    NSVostrane::u8 fModuleID;
    NSVostrane::u8 fModuleType;
    THandler fHandler = nullptr;
    std::array<std::unique_ptr<NSVostrane::CMenu>, kPages> fPages;
};
