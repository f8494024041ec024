/*
 * Keeps parameter values per module and setting in three flat vectors and moves them to and from a
 * tagged chunk. A module owns a range of fLists, and a list owns a range of fValues, so a lookup
 * goes from id through fPositions to the module, its list and then the values. Ranges in fLists
 * follow module order without gaps; whatever inserts or erases lists must therefore shift the
 * modules behind. Values are not kept in order: lists may be rewritten at the end, leaving unused
 * values that CompactValues later drops. Pointers, spans and iterators do not survive such
 * changes.
 */
#include "portable/File/NSFile_V11/CModuleParamData_11.h"

#include "portable/File/CLimit.h"
#include "portable/File/NSFile_V11/CStreamSizer.h"

#include <algorithm>

namespace NSFile_V11
{
CModuleParamData_11::CModuleIdIterator& CModuleParamData_11::CModuleIdIterator::operator++()
{
    // Modules without a count stay in fModules for the sake of their lists, so the walk passes
    // over them.
    ++fIndex;
    while (fIndex < fModules->size() && !(*fModules)[fIndex].fCounted)
    {
        ++fIndex;
    }
    return *this;
}

CModuleParamData_11::CModuleIdIterator& CModuleParamData_11::CModuleIdIterator::operator--()
{
    // The search runs on a copy of the index: if no counted module lies before the current one,
    // the iterator goes to the end instead. From the end it steps to the last counted module.
    std::size_t index = fIndex;
    while (index > 0)
    {
        --index;
        if ((*fModules)[index].fCounted)
        {
            fIndex = index;
            return *this;
        }
    }
    fIndex = fModules->size();
    return *this;
}

CModuleParamData_11::CParamSettingIdIterator&
CModuleParamData_11::CParamSettingIdIterator::operator++()
{
    ++fIndex;
    return *this;
}

CModuleParamData_11::CParamSettingIdIterator&
CModuleParamData_11::CParamSettingIdIterator::operator--()
{
    // Index 0 turns into the size, which IsAtEnd takes for the end; from there the next step back
    // gives the last id.
    fIndex = fIndex == 0 ? fIds->size() : fIndex - 1;
    return *this;
}

std::uint8_t CModuleParamData_11::GetNumberOfModules() const
{
    return static_cast<std::uint8_t>(fCountedModules);
}

std::uint8_t CModuleParamData_11::GetNumberOfParamSettings() const
{
    return static_cast<std::uint8_t>(fSettingIds.size());
}

bool CModuleParamData_11::DoesModuleExist(std::uint8_t module) const
{
    const std::size_t index = FindModule(module);
    // Being found is not enough, as a module that only received lists has an entry too.
    return index < fModules.size() && fModules[index].fCounted;
}

bool CModuleParamData_11::DoesParamSettingExist(std::uint8_t setting) const
{
    return std::find(fSettingIds.begin(), fSettingIds.end(), setting) != fSettingIds.end();
}

bool CModuleParamData_11::DoesParamSettingExistInModule(std::uint8_t module,
                                                        std::uint8_t setting) const
{
    return FindList(module, setting) != nullptr;
}

std::uint8_t CModuleParamData_11::GetNumberOfParameters(std::uint8_t module) const
{
    const std::size_t index = FindModule(module);
    // A module without a count holds 0.
    return index < fModules.size() ? fModules[index].fCount : 0;
}

std::size_t CModuleParamData_11::NextCounted(std::size_t from) const
{
    while (from < fModules.size() && !fModules[from].fCounted)
    {
        ++from;
    }
    return from;
}

std::size_t CModuleParamData_11::FindModule(std::uint8_t module) const
{
    // Positions are stored plus one, so a zero-filled table means no modules: the module at index
    // 0 is stored as 1. With all 256 ids present the last position is 256, which is why a byte
    // would not do.
    const std::size_t position = fPositions[module];
    return position == 0 ? fModules.size() : position - 1;
}

// An insertion or erasure at an index leaves the modules before it in place, so renumbering starts
// there. Only ids still in fModules are visited; the position of a removed id has to be cleared by
// the caller.
void CModuleParamData_11::IndexModulesFrom(std::size_t index)
{
    for (; index < fModules.size(); ++index)
    {
        fPositions[fModules[index].fId] = static_cast<std::uint16_t>(index + 1);
    }
}

// Returns the module's entry, making one without count or lists at its place in the ascending
// order when there is none. The reference holds only until fModules changes again.
CModuleParamData_11::SModule& CModuleParamData_11::InsertModule(std::uint8_t module)
{
    const std::size_t found = FindModule(module);
    if (found < fModules.size())
    {
        return fModules[found];
    }
    const auto at =
        std::lower_bound(fModules.begin(), fModules.end(), module,
                         [](const SModule& entry, std::uint8_t id) { return entry.fId < id; });
    SModule entry;
    entry.fId = module;
    // An empty range where the next module's begins.
    entry.fFirstList =
        at == fModules.end() ? static_cast<std::uint32_t>(fLists.size()) : at->fFirstList;
    const std::size_t index = static_cast<std::size_t>(at - fModules.begin());
    // The new range is empty, so fLists and the ranges of the other modules stay right without a
    // shift.
    fModules.insert(at, entry);
    IndexModulesFrom(index);
    return fModules[index];
}

// Searches the module's own range only. The result points into fLists and is lost as soon as lists
// are inserted or erased.
const CModuleParamData_11::SList* CModuleParamData_11::FindList(const SModule& module,
                                                                std::uint8_t setting) const
{
    const SList* const first = fLists.data() + module.fFirstList;
    const SList* const last = first + module.fListCount;
    for (const SList* list = first; list != last; ++list)
    {
        if (list->fSetting == setting)
        {
            return list;
        }
    }
    return nullptr;
}

const CModuleParamData_11::SList* CModuleParamData_11::FindList(std::uint8_t module,
                                                                std::uint8_t setting) const
{
    const std::size_t index = FindModule(module);
    return index < fModules.size() ? FindList(fModules[index], setting) : nullptr;
}

// Only the values are stored here; the caller has to put the returned list into fLists. Growing
// fValues may move it, so pointers into it must be taken afterwards.
CModuleParamData_11::SList CModuleParamData_11::NewList(std::uint8_t setting, std::size_t length)
{
    SList list;
    list.fOffset = static_cast<std::uint32_t>(fValues.size());
    list.fLength = static_cast<std::uint32_t>(length);
    list.fSetting = setting;
    fValues.resize(fValues.size() + length, 0);
    return list;
}

// To be called with the number of lists inserted into (positive) or erased from (negative) the
// range of the module at the index. That module's own start does not change, hence index + 1.
void CModuleParamData_11::ShiftListsAfter(std::size_t index, std::ptrdiff_t delta)
{
    for (std::size_t m = index + 1; m < fModules.size(); ++m)
    {
        fModules[m].fFirstList = static_cast<std::uint32_t>(fModules[m].fFirstList + delta);
    }
}

void CModuleParamData_11::CompactValues()
{
    // Small leftovers are cheaper to keep than to copy away.
    if (fUnusedValues < 64 || 2 * fUnusedValues < fValues.size())
    {
        return;
    }
    TValues values;
    values.reserve(fValues.size() - fUnusedValues);
    for (SList& list : fLists)
    {
        // The old place must be taken before the offset is overwritten. Only offsets change; the
        // order of fLists and the lengths stay, so module ranges remain valid.
        const auto first = fValues.begin() + list.fOffset;
        list.fOffset = static_cast<std::uint32_t>(values.size());
        values.insert(values.end(), first, first + list.fLength);
    }
    fValues = std::move(values);
    fUnusedValues = 0;
}

void CModuleParamData_11::AddModule(std::uint8_t module, std::uint8_t count)
{
    // The pointer stays good to the end of the method, because below only fLists and fValues grow,
    // not fModules.
    SModule* entry = &InsertModule(module);
    if (!entry->fCounted)
    {
        // Lists the module received before it was added keep their length.
        entry->fCounted = true;
        entry->fCount = count;
        ++fCountedModules;
    }
    // The lists it lacks, appended to its own.
    const std::size_t index = static_cast<std::size_t>(entry - fModules.data());
    std::size_t added = 0;
    // The lookup is repeated for each id, so an id that stands twice in fSettingIds still gives
    // the module one list.
    for (const std::uint8_t setting : fSettingIds)
    {
        if (FindList(*entry, setting) == nullptr)
        {
            // The length is the entry's count, not the argument: a module already present with 3
            // parameters gets lists of 3 even if called with 5.
            const SList list = NewList(setting, entry->fCount);
            fLists.insert(fLists.begin() + entry->fFirstList + entry->fListCount, list);
            ++entry->fListCount;
            ++added;
        }
    }
    if (added != 0)
    {
        // One shift by the total suffices, since the loop reads no range but this module's while
        // the later ones are out of date.
        ShiftListsAfter(index, static_cast<std::ptrdiff_t>(added));
    }
}

void CModuleParamData_11::AddParamSetting(std::uint8_t setting)
{
    fSettingIds.push_back(setting);
    // Every counted module lacking the list gets one at the end of its range:
    // from the last module back, each range moves up by the lists added
    // before it.
    std::size_t added = 0;
    // Counting first allows fLists to grow once and each list to move at most once, instead of one
    // insertion per module.
    for (const SModule& module : fModules)
    {
        added += module.fCounted && FindList(module, setting) == nullptr ? 1 : 0;
    }
    if (added == 0)
    {
        return;
    }
    fLists.resize(fLists.size() + added);
    // Example: two modules with 2 and 1 lists, both lacking the setting, so fLists grows from 3 to
    // 5. The second module's list moves from 2 to 3 and its new one goes to 4; the first module
    // keeps 0 and 1 and gets its new one at 2. Going forwards would overwrite lists not yet moved.
    // Once added is 0, the modules further in front lack nothing and stay where they are.
    for (std::size_t m = fModules.size(); m-- > 0 && added > 0;)
    {
        SModule& module = fModules[m];
        const bool lacks = module.fCounted && FindList(module, setting) == nullptr;
        const std::size_t before = added - (lacks ? 1 : 0);
        const auto first = fLists.begin() + module.fFirstList;
        std::move_backward(first, first + module.fListCount,
                           first + static_cast<std::ptrdiff_t>(before + module.fListCount));
        module.fFirstList = static_cast<std::uint32_t>(module.fFirstList + before);
        if (lacks)
        {
            fLists[module.fFirstList + module.fListCount] = NewList(setting, module.fCount);
            ++module.fListCount;
        }
        added = before;
    }
}

void CModuleParamData_11::AddParamSettingToModule(std::uint8_t module, std::uint8_t setting)
{
    SModule& entry = InsertModule(module);
    if (FindList(entry, setting) != nullptr)
    {
        return;
    }
    // For a module without a count fCount is 0, so the list is empty, and AddModule later leaves
    // it at that length.
    const SList list = NewList(setting, entry.fCount);
    fLists.insert(fLists.begin() + entry.fFirstList + entry.fListCount, list);
    ++entry.fListCount;
    ShiftListsAfter(static_cast<std::size_t>(&entry - fModules.data()), 1);
}

std::optional<std::span<const std::uint8_t>>
CModuleParamData_11::FindParamValues(std::uint8_t module, std::uint8_t setting) const
{
    const std::size_t index = FindModule(module);
    if (index == fModules.size())
    {
        return std::nullopt;
    }
    const SModule& entry = fModules[index];
    const SList* list = FindList(entry, setting);
    if (list == nullptr)
    {
        return std::nullopt;
    }
    // The shorter of both bounds the span. A list given before its module was added with 5
    // parameters has length 0: the answer is then an empty span, not nullopt.
    return std::span<const std::uint8_t>(fValues.data() + list->fOffset,
                                         std::min<std::size_t>(list->fLength, entry.fCount));
}

void CModuleParamData_11::SetParamValue(std::uint8_t module, std::uint8_t setting,
                                        std::uint8_t index, std::uint8_t value)
{
    const auto values = FindParamValues(module, setting);
    if (values && index < values->size())
    {
        // The span is read-only, so its offset in fValues is worked out to write through the
        // vector itself.
        fValues[static_cast<std::size_t>(values->data() - fValues.data()) + index] = value;
    }
}

std::uint8_t CModuleParamData_11::GetParamValue(std::uint8_t module, std::uint8_t setting,
                                                std::uint8_t index) const
{
    const auto values = FindParamValues(module, setting);
    return values && index < values->size() ? (*values)[index] : 0;
}

void CModuleParamData_11::AddParam(std::uint8_t module, std::uint8_t index, std::uint8_t value)
{
    const std::size_t found = FindModule(module);
    if (found == fModules.size() || !fModules[found].fCounted)
    {
        return;
    }
    SModule& entry = fModules[found];
    ++entry.fCount;
    // Each list moves to the end of the values, one longer.
    for (std::uint32_t l = 0; l < entry.fListCount; ++l)
    {
        SList& list = fLists[entry.fFirstList + l];
        // An index past a list's end appends to it: index 9 on a list of 3 inserts at 3.
        const std::size_t at = std::min<std::size_t>(index, list.fLength);
        const std::size_t offset = fValues.size();
        // The resize comes before any pointer is taken, because it may move the values. For the
        // list 5, 6, 7 with index 1 and value 9, the copies below give 5, 9, 6, 7 at the new
        // offset.
        fValues.resize(offset + list.fLength + 1);
        std::uint8_t* const values = fValues.data();
        const std::uint8_t* const from = values + list.fOffset;
        std::copy(from, from + at, values + offset);
        values[offset + at] = value;
        std::copy(from + at, from + list.fLength, values + offset + at + 1);
        // The whole old place is given up, so the old length counts; this has to come before the
        // length is raised.
        fUnusedValues += list.fLength;
        list.fOffset = static_cast<std::uint32_t>(offset);
        ++list.fLength;
    }
    // Only after the loop do all offsets and the unused total agree again, as compacting needs.
    CompactValues();
}

void CModuleParamData_11::RemoveParam(std::uint8_t module, std::uint8_t index)
{
    const std::size_t found = FindModule(module);
    if (found == fModules.size() || !fModules[found].fCounted || index >= fModules[found].fCount)
    {
        return;
    }
    SModule& entry = fModules[found];
    --entry.fCount;
    for (std::uint32_t l = 0; l < entry.fListCount; ++l)
    {
        SList& list = fLists[entry.fFirstList + l];
        // A list too short to hold the index loses nothing, although the module's count went down.
        if (index < list.fLength)
        {
            const auto first = fValues.begin() + list.fOffset;
            // The list closes up in place: removing index 0 from 5, 6, 7 leaves 6, 7 at the same
            // offset and one unused value behind them. The copy may overlap, as it goes towards
            // the front.
            std::copy(first + index + 1, first + list.fLength, first + index);
            --list.fLength;
            ++fUnusedValues;
        }
    }
    CompactValues();
}

void CModuleParamData_11::RemoveParamSetting(std::uint8_t setting)
{
    const auto found = std::find(fSettingIds.begin(), fSettingIds.end(), setting);
    if (found == fSettingIds.end())
    {
        // Lists that AddParamSettingToModule gave to single modules for an id not in fSettingIds
        // stay untouched.
        return;
    }
    fSettingIds.erase(found);
    // The next place to write in fLists. It never passes the list being read, so the remaining
    // lists can close up in the same vector.
    std::size_t kept = 0;
    for (SModule& module : fModules)
    {
        // The old start is needed for reading and must be saved before the new one replaces it.
        // With settings 0 and 1 in two modules, removing 0 changes the second module's start from
        // 2 to 1.
        const std::size_t first = module.fFirstList;
        module.fFirstList = static_cast<std::uint32_t>(kept);
        for (std::size_t l = first; l < first + module.fListCount; ++l)
        {
            if (fLists[l].fSetting == setting)
            {
                fUnusedValues += fLists[l].fLength;
            }
            else
            {
                fLists[kept++] = fLists[l];
            }
        }
        module.fListCount = static_cast<std::uint32_t>(kept - module.fFirstList);
    }
    fLists.resize(kept);
    CompactValues();
}

// The id stays in fSettingIds and other modules keep their lists; WriteStream puts zeros where
// this module's list is gone.
void CModuleParamData_11::RemoveParamSettingFromModule(std::uint8_t module, std::uint8_t setting)
{
    const std::size_t found = FindModule(module);
    if (found == fModules.size())
    {
        return;
    }
    SModule& entry = fModules[found];
    const SList* list = FindList(entry, setting);
    if (list == nullptr)
    {
        return;
    }
    // The length is read before the erasure, which makes the pointer invalid.
    fUnusedValues += list->fLength;
    fLists.erase(fLists.begin() + (list - fLists.data()));
    --entry.fListCount;
    ShiftListsAfter(found, -1);
    CompactValues();
}

void CModuleParamData_11::RemoveModule(std::uint8_t module)
{
    const std::size_t found = FindModule(module);
    if (found == fModules.size())
    {
        return;
    }
    // A copy, because its range and count flag are still needed while fLists and fModules are
    // changed.
    const SModule entry = fModules[found];
    const auto first = fLists.begin() + entry.fFirstList;
    for (auto list = first; list != first + entry.fListCount; ++list)
    {
        fUnusedValues += list->fLength;
    }
    fLists.erase(first, first + entry.fListCount);
    // The shift uses the module's index and so comes before the module is erased, when the next
    // module would take that index.
    ShiftListsAfter(found, -static_cast<std::ptrdiff_t>(entry.fListCount));
    fModules.erase(fModules.begin() + static_cast<std::ptrdiff_t>(found));
    // The removed id is no longer in fModules, so IndexModulesFrom would not reset its position.
    fPositions[module] = 0;
    IndexModulesFrom(found);
    fCountedModules -= entry.fCounted ? 1 : 0;
    CompactValues();
}

// Empties the record but keeps its context. The positions must be cleared too: FindModule relies
// on them alone, and a leftover 3 would name index 2 of an empty vector.
void CModuleParamData_11::Dispose()
{
    fSettingIds.clear();
    fModules.clear();
    fPositions.fill(0);
    fLists.clear();
    fValues.clear();
    fUnusedValues = 0;
    fCountedModules = 0;
}

void CModuleParamData_11::WriteStream(CBitStream& stream) const
{
    CStreamSizer sizer = CStreamSizer::BeginWrite(stream, kTag);
    stream.PutUBits(2, static_cast<unsigned char>(fContext));
    std::size_t modules = 0;
    for (const SModule& module : fModules)
    {
        // Modules with 0 parameters are not written, so reading the chunk does not bring them
        // back.
        modules += module.fCounted && module.fCount != 0 ? 1 : 0;
    }
    modules = std::min(modules, kMaxModules);
    const std::size_t settings = std::min(fSettingIds.size(), kMaxSettings);
    stream.PutUBits(8, static_cast<unsigned char>(modules));
    stream.PutUBits(8, static_cast<unsigned char>(settings));
    // The loop ends by the number still to write, not at the end of fModules. It is bounded by the
    // count made above, so the test below must use the same condition as that count.
    for (auto module = fModules.begin(); modules > 0; ++module)
    {
        if (!module->fCounted || module->fCount == 0)
        {
            continue;
        }
        --modules;
        const std::size_t count = std::min<std::size_t>(module->fCount, kMaxParameters);
        stream.PutUBits(8, module->fId);
        stream.PutUBits(7, static_cast<unsigned char>(count));
        for (std::size_t s = 0; s < settings; ++s)
        {
            const std::uint8_t setting = fSettingIds[s];
            stream.PutUBits(8, setting);
            const SList* list = FindList(*module, setting);
            // A missing or short list is filled up with zeros, as the reader expects count values
            // for each setting. An entry thus takes 15 + settings * (8 + 7 * count) bits: 73 for 2
            // settings and 3 parameters.
            const std::size_t present =
                list == nullptr ? 0 : std::min<std::size_t>(count, list->fLength);
            const std::uint8_t* values = list == nullptr ? nullptr : fValues.data() + list->fOffset;
            for (std::size_t i = 0; i < count; ++i)
            {
                stream.PutUBits(7, i < present ? values[i] : 0);
            }
        }
    }
    sizer.WriteSizeAtTag();
}

void CModuleParamData_11::ReadStream(CBitStream& stream)
{
    CStreamSizer sizer = CStreamSizer::BeginRead(stream, kTag);
    fContext = static_cast<NSFile_V7::EContext>(CLimit::Clamp(stream.GetUBits(2), 2));
    const unsigned modules = stream.GetUBits(8);
    const unsigned settings = stream.GetUBits(8);
    // A module entry holds its id, its count and one setting id per setting.
    sizer.CheckFits(modules, 15 + 8 * std::uint64_t(settings));
    if (modules == 0)
    {
        // The ids travel inside the module entries only: a chunk without any
        // carries just the number of settings, which are then the patch's
        // variations 0 to n - 1, so that modules added later get their lists.
        for (unsigned s = 0; s < settings; ++s)
        {
            if (!DoesParamSettingExist(static_cast<std::uint8_t>(s)))
            {
                AddParamSetting(static_cast<std::uint8_t>(s));
            }
        }
    }
    // Room for what the chunk can carry at most, taken once.
    fModules.reserve(fModules.size() + modules);
    fLists.reserve(fLists.size() + std::size_t(modules) * settings);
    // A value takes 7 bits, so 700 remaining bits hold no more than 100 values.
    fValues.reserve(fValues.size() + sizer.RemainingBits() / 7);
    for (unsigned m = 0; m < modules; ++m)
    {
        const std::uint8_t module = stream.GetUBits(8);
        const unsigned count = stream.GetUBits(7);
        if (!DoesModuleExist(module))
        {
            // Gives the module zero lists for the settings known so far; settings that turn up
            // later reach it through AddParamSetting.
            AddModule(module, static_cast<std::uint8_t>(count));
        }
        for (unsigned s = 0; s < settings; ++s)
        {
            const std::uint8_t setting = stream.GetUBits(8);
            if (!DoesParamSettingExist(setting))
            {
                // This also gives lists to the modules held already, so later entries of the chunk
                // mostly find theirs in place.
                AddParamSetting(setting);
            }
            sizer.CheckFits(count, 7);
            // Values past the list (a present module's smaller count) are
            // read and dropped.
            const std::span<const std::uint8_t> list =
                FindParamValues(module, setting).value_or(std::span<const std::uint8_t>());
            // Looked up again for each setting, since AddParamSetting may have moved fValues. If
            // the module has no list for a known setting, the span is empty and the pointer stays
            // null; the loop still reads count values, so that the next field starts at the right
            // bit.
            std::uint8_t* const values =
                list.empty() ? nullptr : fValues.data() + (list.data() - fValues.data());
            for (unsigned i = 0; i < count; ++i)
            {
                const std::uint8_t value = stream.GetUBits(7);
                if (i < list.size())
                {
                    values[i] = value;
                }
            }
        }
    }
    sizer.VerifySize();
}
} // namespace NSFile_V11
