#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/EContext.h"

#include <memory>

namespace NSVostrane
{
class CLocalPoint;
class CMenu;
class CView;
} // namespace NSVostrane

// The pop-up menu of a module panel's replace button: the module types that
// may take the module's place, its replacement group in the database's
// order, each named by its toolbar hint. The module's own type and the types
// that may not be placed in the module's area are listed but disabled. A
// type in no group, or a missing replacement database (logged) or module
// catalogue, gives no candidates. Main thread only.
class CModuleReplaceMenu
{
public:
    // The user data of a module item: the type in the low byte and 0x01 in
    // the byte this mask selects.
    static constexpr NSVostrane::u32 kTypeMask = 0xff0000;

    // The menu for a module of that type in that area. A failure while it is
    // built leaves nothing behind and passes on.
    CModuleReplaceMenu(unsigned char type, NSFile_V7::EContext context);
    ~CModuleReplaceMenu();
    CModuleReplaceMenu(CModuleReplaceMenu const&) = delete;
    CModuleReplaceMenu& operator=(CModuleReplaceMenu const&) = delete;

    // Pops the menu up at the view-local point and tracks it: true with the
    // chosen type. False, showing nothing, with fewer than two candidates
    // (nothing but the module's own type), and false when nothing was chosen.
    bool DoReplaceMenu(NSVostrane::CView& view, NSVostrane::CLocalPoint const& point,
                       unsigned char* newType);
    // True with the type when the item of that menu is a module item; false,
    // and newType untouched, for any other item or an index past the menu.
    bool HandleSelection(NSVostrane::CMenu const& menu, unsigned short item,
                         unsigned char* newType) const;

    NSVostrane::s32 GetCandidateCount() const { return fCandidateCount; }
    NSVostrane::CMenu const& GetMenu() const { return *fMenu; }

private:
    std::unique_ptr<NSVostrane::CMenu> fMenu;
    NSVostrane::s32 fCandidateCount = 0;
};
