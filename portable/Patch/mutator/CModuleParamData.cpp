/*
 * Stores parameter values in nested maps, module to slot to list, and keeps the slot list, its
 * count and the parameter count per module in step with them. Adding a slot gives a list to the
 * modules present, and adding a module gives one to the slots present, so either may come first. A
 * value can be written only once both exist, which is why Load adds the slots, then each module,
 * then its values. Value reads and writes go through find, so asking for something absent creates
 * no map entry.
 */
#include "portable/Patch/mutator/CModuleParamData.h"

#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/mutator/MutaRandom.h"

#include <algorithm>

template <class T> void CModuleParamData<T>::AddParamSetting(std::uint8_t slot)
{
    if (DoesParamSettingExist(slot))
        return;
    fSlots.push_back(slot);
    ++fSlotCount;
    // AddModule writes fParamCounts and fValues together and RemoveModule erases from both, so
    // operator[] here reads an existing count and inserts nothing.
    for (auto& [module, lists] : fValues)
        lists[slot] = TValues(fParamCounts[module], T{});
}

template <class T> void CModuleParamData<T>::RemoveParamSetting(std::uint8_t slot)
{
    const auto found = std::find(fSlots.begin(), fSlots.end(), slot);
    if (found == fSlots.end())
        return;
    fSlots.erase(found);
    --fSlotCount;
    for (auto& entry : fValues)
        entry.second.erase(slot);
}

template <class T> void CModuleParamData<T>::AddModule(std::uint8_t module, std::uint8_t count)
{
    fParamCounts[module] = count;
    auto& lists = fValues[module];
    // The loop below overwrites the lists of the known slots; clearing first also drops a list
    // whose slot is not in fSlots.
    lists.clear();
    for (const std::uint8_t slot : fSlots)
        lists[slot] = TValues(count, T{});
}

template <class T>
void CModuleParamData<T>::AddParamSettingToModule(std::uint8_t module, std::uint8_t slot)
{
    // Only a slot of the slot list, so that the lists stay within it.
    if (!DoesModuleExist(module) || !DoesParamSettingExist(slot))
        return;
    // try_emplace leaves an existing list and its values alone, where an assignment would reset
    // them to zeros.
    fValues[module].try_emplace(slot, TValues(fParamCounts[module], T{}));
}

template <class T> void CModuleParamData<T>::RemoveModule(std::uint8_t module)
{
    // Both maps must lose the module, as DoesModuleExist looks in fParamCounts while the value
    // accessors look in fValues.
    fValues.erase(module);
    fParamCounts.erase(module);
}

template <class T>
void CModuleParamData<T>::RemoveParamSettingFromModule(std::uint8_t module, std::uint8_t slot)
{
    if (const auto found = fValues.find(module); found != fValues.end())
        found->second.erase(slot);
}

template <class T>
void CModuleParamData<T>::SetParamValue(std::uint8_t module, std::uint8_t slot, std::uint8_t param,
                                        T value)
{
    const auto lists = fValues.find(module);
    if (lists == fValues.end())
        return;
    const auto list = lists->second.find(slot);
    // With 5 parameters, 4 is the last number written and 5 is dropped.
    if (list == lists->second.end() || param >= list->second.size())
        return;
    list->second[param] = value;
}

template <class T>
T CModuleParamData<T>::GetParamValue(std::uint8_t module, std::uint8_t slot,
                                     std::uint8_t param) const
{
    const auto lists = fValues.find(module);
    if (lists == fValues.end())
        return T{};
    const auto list = lists->second.find(slot);
    if (list == lists->second.end() || param >= list->second.size())
        return T{};
    return list->second[param];
}

template <class T> bool CModuleParamData<T>::DoesParamSettingExist(std::uint8_t slot) const
{
    return std::find(fSlots.begin(), fSlots.end(), slot) != fSlots.end();
}

template <class T>
bool CModuleParamData<T>::DoesParamSettingExistInModule(std::uint8_t module,
                                                        std::uint8_t slot) const
{
    const auto lists = fValues.find(module);
    return lists != fValues.end() && lists->second.contains(slot);
}

template <class T>
std::uint8_t CModuleParamData<T>::GetNumberOfParameters(std::uint8_t module) const
{
    // A module without parameters answers 0 as well, so DoesModuleExist is needed to tell it from
    // an absent one.
    const auto found = fParamCounts.find(module);
    return found == fParamCounts.end() ? 0 : found->second;
}

template <class T>
void CModuleParamData<T>::Load(CPatchParamSetting const& settings, CPatchData const& content,
                               bool addFraction)
{
    // The table is not emptied first: slots and modules already there stay unless a module of the
    // same id comes again.
    for (CPatchParamSetting::CParamSettingIdIterator it(settings); !it.IsAtEnd(); ++it)
        AddParamSetting(*it);
    for (CModule const* module : content)
    {
        const std::uint8_t id = module->GetModuleID();
        const std::uint8_t count = module->GetNoOfParams();
        AddModule(id, count);
        // The fraction leaves the integer part as it was: 64 with a fraction of 0.25 is stored as
        // 64.25.
        for (CPatchParamSetting::CParamSettingIdIterator it(settings); !it.IsAtEnd(); ++it)
            for (std::uint8_t p = 0; p < count; ++p)
                SetParamValue(id, *it, p,
                              static_cast<T>(module->GetParamValue(p, *it)) +
                                  (addFraction ? static_cast<T>(MutaRandom::Fraction()) : T{}));
    }
}

template <class T> void CModuleParamData<T>::Dispose()
{
    fValues.clear();
    fParamCounts.clear();
    fSlots.clear();
    fSlotCount = 0;
}

template <class T> bool CModuleParamData<T>::IsConsistent() const
{
    if (fSlotCount != fSlots.size() || fValues.size() != fParamCounts.size())
        return false;
    for (auto const& [module, lists] : fValues)
    {
        // With equal map sizes, finding a count for each module here proves that both maps hold
        // the same modules.
        const auto count = fParamCounts.find(module);
        if (count == fParamCounts.end() || lists.size() != fSlots.size())
            return false;
        for (const std::uint8_t slot : fSlots)
        {
            const auto list = lists.find(slot);
            if (list == lists.end() || list->second.size() != count->second)
                return false;
        }
    }
    return true;
}

// The method bodies live in this source file and the header declares this instantiation extern, so
// another T would compile but not link.
template class CModuleParamData<double>;
