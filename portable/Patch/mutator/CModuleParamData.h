#pragma once

#include "messages/NSFile_V7/EContext.h"

#include <cstdint>
#include <map>
#include <vector>

class CPatchData;
class CPatchParamSetting;

// The parameter values of the modules of one patch area for several slots of
// a mutator box (or of a mutator message), one value of type T per
// parameter. The mutator keeps doubles: a value lies in [0, max + 0.999] and
// only its integer part reaches the patch.
//
// Invariant: every module holds a list for every slot of the slot list, each
// exactly as long as the module's parameter count. The operations keep it;
// IsConsistent checks it. A module or slot the table lacks is never indexed:
// setters change nothing and getters answer 0 then.
//
// Defined for T = double.
template <class T> class CModuleParamData
{
public:
    using TValues = std::vector<T>;

    // The module ids, ascending.
    class CModuleIdIterator
    {
    public:
        explicit CModuleIdIterator(CModuleParamData const& data)
            : fMap(&data.fParamCounts), fIt(data.fParamCounts.begin())
        {
        }
        CModuleIdIterator& operator++()
        {
            ++fIt;
            return *this;
        }
        std::uint8_t operator*() const { return fIt->first; }
        std::uint8_t GetParamCount() const { return fIt->second; }
        bool IsAtEnd() const { return fIt == fMap->end(); }

    private:
        std::map<std::uint8_t, std::uint8_t> const* fMap;
        std::map<std::uint8_t, std::uint8_t>::const_iterator fIt;
    };

    explicit CModuleParamData(NSFile_V7::EContext context = NSFile_V7::kVoiceArea)
        : fContext(context)
    {
    }
    CModuleParamData(CModuleParamData const&) = default;
    CModuleParamData& operator=(CModuleParamData const&) = default;
    virtual ~CModuleParamData() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    // The slots in the order they were added.
    std::vector<std::uint8_t> const& GetParamSettings() const { return fSlots; }
    std::uint32_t GetNumberOfParamSettings() const { return fSlotCount; }

    // Appends the slot and gives every module a list of zeros for it; a
    // slot already present stays as it is.
    void AddParamSetting(std::uint8_t slot);
    // The slot leaves the slot list and every module; nothing when absent.
    void RemoveParamSetting(std::uint8_t slot);
    // Records the count and gives the module a list of zeros in every slot;
    // a module already present starts again from zeros with the new count.
    void AddModule(std::uint8_t module, std::uint8_t count);
    // A list of zeros for one slot of the slot list; an existing list stays.
    void AddParamSettingToModule(std::uint8_t module, std::uint8_t slot);
    void RemoveModule(std::uint8_t module);
    void RemoveParamSettingFromModule(std::uint8_t module, std::uint8_t slot);
    void SetParamValue(std::uint8_t module, std::uint8_t slot, std::uint8_t param, T value);
    T GetParamValue(std::uint8_t module, std::uint8_t slot, std::uint8_t param) const;

    bool DoesParamSettingExist(std::uint8_t slot) const;
    bool DoesModuleExist(std::uint8_t module) const { return fParamCounts.contains(module); }
    bool DoesParamSettingExistInModule(std::uint8_t module, std::uint8_t slot) const;
    // 0 for a module the table lacks.
    std::uint8_t GetNumberOfParameters(std::uint8_t module) const;

    // Takes every variation of the set and every module of the area: each
    // value is the module's value in that variation, plus a random fraction
    // below 1 (MutaRandom) when addFraction is set.
    void Load(CPatchParamSetting const& settings, CPatchData const& content, bool addFraction);
    // Empties the table (its context stays).
    void Dispose();

    // Whether the invariant above holds (a debug check for tests).
    bool IsConsistent() const;

private:
    NSFile_V7::EContext fContext;
    std::map<std::uint8_t, std::map<std::uint8_t, TValues>> fValues;
    std::vector<std::uint8_t> fSlots;
    std::map<std::uint8_t, std::uint8_t> fParamCounts;
    std::uint32_t fSlotCount = 0;
};

extern template class CModuleParamData<double>;
