#pragma once

#include "portable/Utility/CRange.h"
#include "portable/Utility/CRangeAddOff.h"

#include <array>
#include <cstdint>

// Which of the slots A..D are selected (or, in the keyboard dump, take the
// keyboard). The slot count is the instrument's (1..4); flags at or beyond it
// are kept but never reported as selected to the instrument.
class CSlotSelectionInfo
{
public:
    using TSlot = CRange<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    using TSlotOrNone = CRangeAddOff<unsigned char, (unsigned char)0, 3, TagSlotNumber>;
    static constexpr std::size_t kMaxSlots = 4;

    // The count is stored as given; every flag clear.
    explicit CSlotSelectionInfo(std::uint8_t count);
    CSlotSelectionInfo(const CSlotSelectionInfo&) = default;
    // Copies the flags of the first (source count) slots and clears the rest;
    // the own count stays.
    CSlotSelectionInfo& operator=(const CSlotSelectionInfo& other);

    std::uint8_t GetSlotCount() const { return fCount; }
    void SetStatus(TSlot slot, bool selected) { fSelected[slot.fValue] = selected; }
    bool GetStatus(TSlot slot) const { return fSelected[slot.fValue]; }

    // Selects exactly this slot among the first (count) ones and answers true;
    // answers false and changes nothing when it is already selected.
    bool SelectSlot(TSlot slot);

    // The toolbar's shift-click: selects an unselected slot (it takes the
    // focus), or deselects a selected one unless it is the only one. Answers
    // true, with the slot to focus in newFocus, when the focus must move:
    // to the slot just selected, or from the deselected focused slot to the
    // nearest selected slot below it, else the first above it. A focus of
    // none is never the slot deselected.
    bool ToggleSlot(TSlot slot, TSlotOrNone focusedSlot, TSlot& newFocus);

private:
    std::size_t CountedSlots() const;

    std::uint8_t fCount;
    std::array<bool, kMaxSlots> fSelected{};
};
