/*
 * Tracks which slots are selected and works out where the focus goes when one is switched off.
 * CountedSlots limits the work to the slots in use.
 */
#include "portable/Port/CSlotSelectionInfo.h"

#include <algorithm>
#include <optional>

CSlotSelectionInfo::CSlotSelectionInfo(std::uint8_t count) : fCount(count) {}

CSlotSelectionInfo& CSlotSelectionInfo::operator=(const CSlotSelectionInfo& other)
{
    // Only the selection is taken over; fCount stays this object's own. Slots beyond the other's
    // count end up unselected.
    const std::size_t copied = other.CountedSlots();
    for (std::size_t i = 0; i < kMaxSlots; ++i)
        fSelected[i] = i < copied && other.fSelected[i];
    return *this;
}

bool CSlotSelectionInfo::SelectSlot(TSlot slot)
{
    if (GetStatus(slot))
        return false;
    std::fill_n(fSelected.begin(), CountedSlots(), false);
    SetStatus(slot, true);
    return true;
}

bool CSlotSelectionInfo::ToggleSlot(TSlot slot, TSlotOrNone focusedSlot, TSlot& newFocus)
{
    if (!GetStatus(slot))
    {
        SetStatus(slot, true);
        newFocus = slot;
        return true;
    }
    // The other selected slots: the nearest below, the first above.
    std::optional<std::size_t> below;
    std::optional<std::size_t> above;
    // As i rises, below ends on the nearest lower slot. With 0 to 3 selected and 2 switched off,
    // below is 1 and above is 3, so a focus on 2 moves to 1.
    for (std::size_t i = 0; i < CountedSlots(); ++i)
    {
        if (!fSelected[i] || i == slot.fValue)
            continue;
        if (i < slot.fValue)
            below = i;
        else if (!above)
            above = i;
    }
    // The last selected slot cannot be switched off. newFocus is written only when the result is
    // true.
    if (!below && !above)
        return false;
    SetStatus(slot, false);
    if (focusedSlot.fValue != slot.fValue)
        return false;
    newFocus = TSlot(static_cast<unsigned char>(below ? *below : *above));
    return true;
}

std::size_t CSlotSelectionInfo::CountedSlots() const
{
    return std::min<std::size_t>(fCount, kMaxSlots);
}
