#pragma once

#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "gui/CKey.h"

#include <cstddef>
#include <iterator>
#include <map>

// The modifier code under which a key event looks for its shortcut: none
// when an even number of control, command, shift and option is down (none,
// two or four); otherwise the first one down in the order control, command,
// shift, option. So command with shift and option counts as command, and
// shift with option counts as no modifier at all.
CKey::EModifier ShortcutModifierCode(NSVostrane::CModifierKeyStatus const& modifiers);

// A table of keyboard shortcuts shared by every window of one class: a key,
// its state (down, repeat, up) and a modifier code lead to a handler of the
// window, THandler being a pointer to a member operation of TWindow without
// arguments or result. The constructor fills the table through the class-wide
// TWindow::InitializeShortcutKeys(), which adds the window class's rows to
// the window class's own table object. Main thread only.
template <class TWindow, class THandler> class CShortcutKeys
{
public:
    // Rows may be given with this code: they answer to option and are stored
    // under it.
    static constexpr CKey::EModifier kOptionRow = static_cast<CKey::EModifier>(5);

    CShortcutKeys() { TWindow::InitializeShortcutKeys(); }
    CShortcutKeys(CShortcutKeys const&) = delete;
    CShortcutKeys& operator=(CShortcutKeys const&) = delete;

    // Stores a row. A row for a key, state and modifier already present is
    // not added: the first binding stays.
    void Add(NSVostrane::CKeySpec::EVirtualKey key, NSVostrane::CKeySpec::EState state,
             CKey::EModifier modifier, THandler handler)
    {
        if (modifier == kOptionRow)
            modifier = CKey::kOption;
        fTable.emplace(CKey(key, state, modifier), handler);
    }

    // The handler of the key event: the row for the event's modifier code
    // (ShortcutModifierCode) wins over a row for any modifiers. False, with
    // handler untouched, when neither is there.
    bool GetMethod(NSVostrane::CKeySpec const* key, THandler& handler) const
    {
        const CKey::EModifier code = ShortcutModifierCode(key->fModifiers);
        for (CKey::EModifier modifier : {code, CKey::kAny})
        {
            auto found = fTable.find(CKey(key->fVirtualKey, key->fState, modifier));
            if (found != fTable.end())
            {
                handler = found->second;
                return true;
            }
        }
        return false;
    }

    // The number of rows stored.
    std::size_t GetCount() const { return fTable.size(); }

private:
    std::map<CKey, THandler> fTable;
};
