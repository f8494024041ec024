/*
 * Boils the held modifier keys down to one code by the parity of their count.
 */
#include "gui/PatchWindow/CShortcutKeys.h"

#include <iterator>

CKey::EModifier ShortcutModifierCode(NSVostrane::CModifierKeyStatus const& modifiers)
{
    // The order in which a lone (or odd) modifier names the code.
    const bool down[] = {modifiers.MacIsControlKeyDown(), modifiers.MacIsCommandKeyDown(),
                         modifiers.MacIsShiftKeyDown(), modifiers.MacIsAlternateKeyDown()};
    // Parallel to down: entry i is the code for down[i], so both arrays must be reordered together
    // to keep the precedence.
    const CKey::EModifier codes[] = {CKey::kControl, CKey::kCommand, CKey::kShift, CKey::kOption};
    int count = 0;
    for (bool isDown : down)
        count += isDown ? 1 : 0;
    if (count % 2 == 0)
        return CKey::kNone;
    for (std::size_t i = 0; i < std::size(down); ++i)
        if (down[i])
            return codes[i];
    return CKey::kNone;
}
