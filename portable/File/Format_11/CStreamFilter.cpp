/*
 * Turns registered tasks into answers for whoever copies a stream. Registration fills one list per
 * kind of task; DoTaskMap then records a module's type under its slot, context and id and sets,
 * per type, flags for the lists that name it. Queries that go through Has see a task only after
 * its type has been mapped with the task already registered. BeginGlobal empties the map and
 * forgets the marked positions, after which the value lookups need a new mark and scan a copy of
 * the input from there.
 */
#include "portable/File/Format_11/CStreamFilter.h"

#include "portable/File/Format_11/CParamReader.h"
#include "portable/File/Format_11/CSelectorReader.h"
#include "portable/File/Format_11/CStreamParser.h"
#include "portable/File/Format_11/XStreamRefused.h"

#include <algorithm>

namespace Format_11
{
namespace
{
// Each limit counts the entries of one list over all types together, not per type.
constexpr std::size_t kTaskCapacity = 8;
constexpr std::size_t kSelectorReorderCapacity = 2;
constexpr std::size_t kMorphRemovalCapacity = 50;

// The size is tested before the insert, so a refused item leaves the list as it was. Duplicates
// are not looked for and each takes a place.
template <class T> void Append(std::vector<T>& list, std::size_t capacity, const T& item)
{
    if (list.size() >= capacity)
    {
        throw XStreamRefused();
    }
    list.push_back(item);
}
} // namespace

CStreamFilter::CStreamFilter() = default;

// By default no record is changed, and the output record is left untouched.
bool CStreamFilter::UpdateModule(const R_ModuleData::SModule&, R_ModuleData::SModule&)
{
    return false;
}

void CStreamFilter::CheckType(std::uint8_t type)
{
    if (type >= kTypes)
    {
        throw XStreamRefused();
    }
}

// This only records the type; IsModuleDeleted reports it once DoTaskMap has set the flag.
void CStreamFilter::Module_Remove(std::uint8_t type)
{
    CheckType(type);
    Append(fRemovedTypes, kTaskCapacity, type);
}

// The map runs from new to old positions. With {2, 255, 0}, old 2 becomes 0, position 1 is new and
// takes its default, old 0 becomes 2, and old 1, which is not listed, is dropped.
void CStreamFilter::AddReorder(std::vector<SReorder>& list, std::size_t capacity, std::uint8_t type,
                               std::span<const std::uint8_t> map,
                               std::span<const std::uint8_t> defaults, std::size_t maxEntries)
{
    CheckType(type);
    // Defaults are either absent or pair one to one with the map; a partial list is refused.
    if (map.size() > maxEntries || (!defaults.empty() && defaults.size() != map.size()))
    {
        throw XStreamRefused();
    }
    SReorder entry;
    entry.fType = type;
    entry.fMap.assign(map.begin(), map.end());
    // Filling with zeros to the map's length first lets Apply index the defaults at every new
    // position, even when none were given.
    entry.fDefaults.assign(map.size(), 0);
    std::copy(defaults.begin(), defaults.end(), entry.fDefaults.begin());
    Append(list, capacity, entry);
}

void CStreamFilter::Param_Reorder(std::uint8_t type, std::span<const std::uint8_t> map,
                                  std::span<const std::uint8_t> defaults)
{
    AddReorder(fParamReorders, kTaskCapacity, type, map, defaults, kMaxParams);
}

void CStreamFilter::Selector_Reorder(std::uint8_t type, std::span<const std::uint8_t> map,
                                     std::span<const std::uint8_t> defaults)
{
    AddReorder(fSelectorReorders, kSelectorReorderCapacity, type, map, defaults, kMaxParams);
}

// The largest old value is the upper bound that IsMorphScaled sets on a morph's target before
// rescaling it.
void CStreamFilter::Param_Scale(std::uint8_t type, std::uint8_t param, std::uint8_t largestOldValue)
{
    CheckType(type);
    Append(fParamScales, kTaskCapacity, SParamTask{type, param, largestOldValue});
}

void CStreamFilter::Selector_Scale(std::uint8_t type, std::uint8_t selector)
{
    CheckType(type);
    Append(fSelectorScales, kTaskCapacity, SParamTask{type, selector, 0});
}

void CStreamFilter::Input_Reorder(std::uint8_t type, std::span<const std::uint8_t> map)
{
    // Connectors carry no values, so there are no defaults; NewConnector uses nothing but the
    // places in the map.
    AddReorder(fInputReorders, kTaskCapacity, type, map, {}, kMaxInputs);
}

void CStreamFilter::Output_Reorder(std::uint8_t type, std::span<const std::uint8_t> map)
{
    AddReorder(fOutputReorders, kTaskCapacity, type, map, {}, kMaxOutputs);
}

void CStreamFilter::Morph_Remove(std::uint8_t type, std::uint8_t param)
{
    CheckType(type);
    Append(fMorphRemovals, kMorphRemovalCapacity, SParamTask{type, param, 0});
}

void CStreamFilter::Ctrl_Remove(std::uint8_t type, std::uint8_t param)
{
    CheckType(type);
    Append(fCtrlRemovals, kTaskCapacity, SParamTask{type, param, 0});
}

// The type's flags are set here too, from the tasks registered so far, so register the tasks of
// this type before the call.
void CStreamFilter::Toolbar_SetModuleID(std::uint8_t type, std::uint8_t moduleId)
{
    for (std::uint8_t slot = 0; slot < kSlots; ++slot)
    {
        DoTaskMap(type, slot, NSFile_V7::kPatchSettings, moduleId);
    }
}

void CStreamFilter::BeginGlobal(const CBitStreamI& stream, const CStreamParser& parser)
{
    // The address is kept, not a copy, so that each mark reads the position the stream has at that
    // moment.
    fInput = &stream;
    fParser = &parser;
    fPatchStart = kUnset;
    // A mark from an earlier copy would point into another stream. Unset, it makes the lookups
    // return 0 until a new mark is made.
    fParamPos = kUnset;
    fSelectorPos = kUnset;
    ClearModuleMap();
}

// The module map and flags stay as they are until the next clear; the value lookups and GetSlot
// fall back to 0.
void CStreamFilter::EndGlobal()
{
    fInput = nullptr;
    fParser = nullptr;
}

void CStreamFilter::BeginPatch()
{
    fPatchStart = fInput != nullptr ? fInput->GetPos() : kUnset;
}

// Parameter lookups start where the input stands now, so sections already read past are not
// searched.
void CStreamFilter::MarkParamStreamPos()
{
    fParamPos = fInput != nullptr ? fInput->GetPos() : kUnset;
}

void CStreamFilter::MarkSelecorStreamPos()
{
    fSelectorPos = fInput != nullptr ? fInput->GetPos() : kUnset;
}

// The flags follow from the mapped types, so both are cleared together. Afterwards Has answers
// false for a type until DoTaskMap names it again.
void CStreamFilter::ClearModuleMap()
{
    fModuleMap.fill(0);
    fTypeFlags.fill(0);
}

std::size_t CStreamFilter::MapIndex(std::uint8_t slot, NSFile_V7::EContext context,
                                    std::uint8_t moduleId) const
{
    // The unsigned conversion turns a negative context into a large number, so one comparison
    // covers both ends of the range.
    const auto area = static_cast<std::uint32_t>(context);
    if (slot >= kSlots || area >= kContexts || moduleId >= kModuleIds)
    {
        throw XStreamRefused();
    }
    // Contexts vary fastest, then module ids, then slots. Slot 1, id 5, context 2 gives (128 + 5)
    // * 3 + 2 = 401, and the highest valid triple, 3, 127 and 2, gives 1535, the last element of
    // the map.
    return (std::size_t(slot) * kModuleIds + moduleId) * kContexts + area;
}

// A later call for the same slot, context and id replaces the type there. Flags belong to the
// type, not to the module, and are only added here, so the replaced type keeps its own until the
// next clear.
void CStreamFilter::DoTaskMap(std::uint8_t type, std::uint8_t slot, NSFile_V7::EContext context,
                              std::uint8_t moduleId)
{
    CheckType(type);
    fModuleMap[MapIndex(slot, context, moduleId)] = type;
    // Both kinds of task record have an fType, so one generic search serves all of those lists.
    // The removed types are bare bytes and are searched separately.
    const auto names = [type](const auto& list)
    {
        return std::any_of(list.begin(), list.end(),
                           [type](const auto& e) { return e.fType == type; });
    };
    std::uint32_t& flags = fTypeFlags[type];
    if (std::find(fRemovedTypes.begin(), fRemovedTypes.end(), type) != fRemovedTypes.end())
    {
        flags |= kRemoved;
    }
    const std::pair<bool, EFlag> tasks[] = {{names(fParamScales), kParamsScaled},
                                            {names(fParamReorders), kParamsReordered},
                                            {names(fSelectorReorders), kSelectorsReordered},
                                            {names(fInputReorders), kInputsReordered},
                                            {names(fOutputReorders), kOutputsReordered},
                                            {names(fCtrlRemovals), kCtrlsRemoved},
                                            {names(fMorphRemovals), kMorphsRemoved},
                                            {names(fSelectorScales), kSelectorsScaled}};
    for (const auto& [named, flag] : tasks)
    {
        if (named)
        {
            flags |= flag;
        }
    }
}

// An id that has not been mapped since the last clear gives 0, the number that means no module.
std::uint8_t CStreamFilter::GetModuleType(std::uint8_t slot, NSFile_V7::EContext context,
                                          std::uint8_t moduleId) const
{
    return fModuleMap[MapIndex(slot, context, moduleId)];
}

std::uint8_t CStreamFilter::GetSlot() const
{
    return fParser != nullptr ? fParser->GetSlot() : 0;
}

// A type beyond the table answers false instead of throwing, unlike an id or context that MapIndex
// refuses.
bool CStreamFilter::Has(std::uint8_t type, EFlag flag) const
{
    return type < kTypes && (fTypeFlags[type] & flag) != 0;
}

bool CStreamFilter::IsModuleDeleted(std::uint8_t type) const
{
    return Has(type, kRemoved);
}

bool CStreamFilter::IsModuleParamsScaled(std::uint8_t type) const
{
    return Has(type, kParamsScaled);
}

bool CStreamFilter::IsModuleSelectorsScaled(std::uint8_t type) const
{
    return Has(type, kSelectorsScaled);
}

bool CStreamFilter::IsModuleSelectorReorder(std::uint8_t type) const
{
    return Has(type, kSelectorsReordered);
}

// When a type was registered twice, the first entry wins. The pointer leads into the vector, so a
// later registration in the same list can invalidate it.
const CStreamFilter::SReorder* CStreamFilter::Find(const std::vector<SReorder>& list,
                                                   std::uint8_t type)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [type](const SReorder& e) { return e.fType == type; });
    return found == list.end() ? nullptr : &*found;
}

bool CStreamFilter::IsModuleParamsMoved(std::uint8_t type, std::uint8_t& newCount) const
{
    const SReorder* entry = Has(type, kParamsReordered) ? Find(fParamReorders, type) : nullptr;
    if (entry == nullptr)
    {
        return false;
    }
    // A map has at most 128 entries, so its length fits the byte. The count is left unwritten when
    // the result is false.
    newCount = static_cast<std::uint8_t>(entry->fMap.size());
    return true;
}

// Searches the map for the old number; the place where it is found is the new number. With {0, 2},
// parameter 0 is unchanged, 1 is removed and 2 moves to 1. The new number is written only for
// kMoved.
CStreamFilter::EParamStatus CStreamFilter::GetParamStatus(std::uint8_t type, std::uint8_t param,
                                                          std::uint8_t& newNumber) const
{
    const SReorder* entry = Has(type, kParamsReordered) ? Find(fParamReorders, type) : nullptr;
    if (entry == nullptr)
    {
        return EParamStatus::kUnchanged;
    }
    const auto found = std::find(entry->fMap.begin(), entry->fMap.end(), param);
    if (found == entry->fMap.end())
    {
        return EParamStatus::kRemoved;
    }
    const auto position = static_cast<std::uint8_t>(found - entry->fMap.begin());
    if (position == param)
    {
        return EParamStatus::kUnchanged;
    }
    newNumber = position;
    return EParamStatus::kMoved;
}

bool CStreamFilter::IsParamMoved(std::uint8_t type, std::uint8_t param,
                                 std::uint8_t& newNumber) const
{
    return GetParamStatus(type, param, newNumber) == EParamStatus::kMoved;
}

bool CStreamFilter::IsParamDeleted(std::uint8_t type, std::uint8_t param) const
{
    // The status call needs somewhere to put a new number, which does not matter here.
    std::uint8_t unused = 0;
    return GetParamStatus(type, param, unused) == EParamStatus::kRemoved;
}

// With map {2, 255, 0}, defaults {0, 64, 0} and values {10, 20, 30}, the output is {30, 64, 10}
// and the count 3. A throw midway leaves the earlier outputs written but the count unset.
bool CStreamFilter::Apply(const SReorder* entry, std::span<const std::uint8_t> values,
                          std::span<std::uint8_t> out, std::uint8_t& outCount)
{
    if (entry == nullptr)
    {
        return false;
    }
    if (out.size() < entry->fMap.size())
    {
        throw XStreamRefused();
    }
    for (std::size_t i = 0; i < entry->fMap.size(); ++i)
    {
        const std::uint8_t old = entry->fMap[i];
        // The marker is tested first because 255 is not an old position to look up.
        if (old == kNew)
        {
            out[i] = entry->fDefaults[i];
        }
        else if (old < values.size())
        {
            out[i] = values[old];
        }
        else
        {
            // The map expects more values than this module has, so the item is refused rather than
            // filled with a guess.
            throw XStreamRefused();
        }
    }
    outCount = static_cast<std::uint8_t>(entry->fMap.size());
    return true;
}

bool CStreamFilter::ParamReorder(std::uint8_t type, std::span<const std::uint8_t> values,
                                 std::span<std::uint8_t> out, std::uint8_t& outCount) const
{
    // The list is searched without asking Has, so this also answers for a type that is not in the
    // module map.
    return Apply(Find(fParamReorders, type), values, out, outCount);
}

bool CStreamFilter::SelectorReorder(std::uint8_t type, std::span<const std::uint8_t> values,
                                    std::span<std::uint8_t> out, std::uint8_t& outCount) const
{
    return Apply(Find(fSelectorReorders, type), values, out, outCount);
}

bool CStreamFilter::Names(const std::vector<SParamTask>& list, std::uint8_t type,
                          std::uint8_t param)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const SParamTask& e) { return e.fType == type && e.fParam == param; });
}

// The flag test spares the list search for types without a scale task. The largest old value is
// written only on a match, and the first matching task supplies it.
bool CStreamFilter::IsParamScaled(std::uint8_t type, std::uint8_t param,
                                  std::uint8_t& largestOldValue) const
{
    if (!Has(type, kParamsScaled))
    {
        return false;
    }
    for (const SParamTask& task : fParamScales)
    {
        if (task.fType == type && task.fParam == param)
        {
            largestOldValue = task.fLargestOldValue;
            return true;
        }
    }
    return false;
}

bool CStreamFilter::IsSelectorScaled(std::uint8_t type, std::uint8_t selector) const
{
    return Has(type, kSelectorsScaled) && Names(fSelectorScales, type, selector);
}

bool CStreamFilter::IsCtrlDeleted(std::uint8_t type, std::uint8_t param) const
{
    return Has(type, kCtrlsRemoved) && Names(fCtrlRemovals, type, param);
}

bool CStreamFilter::IsMorphDeleted(std::uint8_t type, std::uint8_t param) const
{
    return Has(type, kMorphsRemoved) && Names(fMorphRemovals, type, param);
}

// Inverts the map: with {1, 2}, connector 1 becomes 0, 2 becomes 1 and 0 is dropped. Connector
// maps have at most 20 entries, so no real new number can equal kDropped.
std::uint8_t CStreamFilter::NewConnector(const SReorder* entry, std::uint8_t old)
{
    if (entry == nullptr)
    {
        return old;
    }
    const auto found = std::find(entry->fMap.begin(), entry->fMap.end(), old);
    return found == entry->fMap.end() ? kDropped
                                      : static_cast<std::uint8_t>(found - entry->fMap.begin());
}

std::uint8_t CStreamFilter::GetNewInput(std::uint8_t type, std::uint8_t input) const
{
    return NewConnector(Has(type, kInputsReordered) ? Find(fInputReorders, type) : nullptr, input);
}

std::uint8_t CStreamFilter::GetNewOutput(std::uint8_t type, std::uint8_t output) const
{
    return NewConnector(Has(type, kOutputsReordered) ? Find(fOutputReorders, type) : nullptr,
                        output);
}

bool CStreamFilter::IsInputDeleted(std::uint8_t type, std::uint8_t input) const
{
    return GetNewInput(type, input) == kDropped;
}

bool CStreamFilter::IsOutputDeleted(std::uint8_t type, std::uint8_t output) const
{
    return GetNewOutput(type, output) == kDropped;
}

bool CStreamFilter::IsInputMoved(std::uint8_t type, std::uint8_t input,
                                 std::uint8_t& newNumber) const
{
    const std::uint8_t moved = GetNewInput(type, input);
    // A dropped connector counts as not moved. A false result therefore does not mean that the
    // connector survives; IsInputDeleted tells the two apart.
    if (moved == kDropped || moved == input)
    {
        return false;
    }
    newNumber = moved;
    return true;
}

bool CStreamFilter::IsOutputMoved(std::uint8_t type, std::uint8_t output,
                                  std::uint8_t& newNumber) const
{
    const std::uint8_t moved = GetNewOutput(type, output);
    // As for inputs, false covers both a dropped output and one that keeps its number.
    if (moved == kDropped || moved == output)
    {
        return false;
    }
    newNumber = moved;
    return true;
}

std::uint8_t CStreamFilter::GetParamValue(NSFile_V7::EContext context, std::uint8_t moduleId,
                                          std::uint8_t settingId, std::uint8_t param) const
{
    // The 0 returned here looks the same as a stored value of 0.
    if (fInput == nullptr || fParamPos == kUnset)
    {
        return 0;
    }
    // Positioning and scanning a copy leaves the input's own position, from which the copy in
    // progress reads, where it is.
    CBitStreamI stream = *fInput;
    stream.SetPos(fParamPos);
    CParamReader reader;
    return reader.GetParamValue(stream, context, moduleId, settingId, param);
}

std::uint8_t CStreamFilter::GetSelectorValue(NSFile_V7::EContext context, std::uint8_t moduleId,
                                             std::uint8_t selector) const
{
    // Selectors have a mark of their own, so marking the parameter position does not make this
    // lookup available.
    if (fInput == nullptr || fSelectorPos == kUnset)
    {
        return 0;
    }
    CBitStreamI stream = *fInput;
    stream.SetPos(fSelectorPos);
    CSelectorReader reader;
    return reader.GetSelectorValue(stream, context, moduleId, selector);
}

// Rescaling the amount itself would miss the target when the scale is uneven, so both end points
// are rescaled and subtracted. With value 100, amount 50 and largest 127, the target is 127; if
// scaling halved values, the result would be 63 - 50 = 13.
bool CStreamFilter::IsMorphScaled(NSFile_V7::EContext context, std::uint8_t moduleId,
                                  std::uint8_t settingId, std::uint8_t param, std::int8_t amount,
                                  int& newAmount)
{
    const std::uint8_t type = GetModuleType(GetSlot(), context, moduleId);
    std::uint8_t largest = 0;
    if (!IsParamScaled(type, param, largest))
    {
        return false;
    }
    // The value comes from the input, so it is still on the old scale, and the setting and
    // parameter must be given by their old numbers.
    const std::uint8_t value = GetParamValue(context, moduleId, settingId, param);
    // The sum is formed as an int, so it can pass either end of the range before it is clamped.
    const int target = std::clamp(int(value) + amount, 0, int(largest));
    const int base = ScaleParamValue(type, context, moduleId, settingId, param, value);
    const int scaled = ScaleParamValue(type, context, moduleId, settingId, param,
                                       static_cast<std::uint8_t>(target));
    // The difference of two bytes can lie outside the signed 8-bit range, which is why the result
    // is an int.
    newAmount = scaled - base;
    return true;
}

// True means that a group function is set, not that the group changes: the function may return the
// group it was given.
bool CStreamFilter::IsMorphGroupSwap(std::uint8_t group, std::uint8_t& newGroup) const
{
    if (fMorphGroupFunction == nullptr)
    {
        return false;
    }
    newGroup = fMorphGroupFunction(group);
    return true;
}
} // namespace Format_11
