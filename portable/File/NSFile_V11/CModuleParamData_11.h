#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "messages/stream/CBitStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace NSFile_V11
{
// The parameter values of the modules of one patch area: per module and per
// parameter setting (variation) one list of values, 7 bits each on the wire.
// Chunk 0x4d, three per patch body.
//
// Invariant kept by the operations: every module has a list for every
// setting id, each as long as the module's parameter count. Getters, setters
// and removers expect the module and setting to be present; they change
// nothing (or answer 0) when either is not.
class CModuleParamData_11
{
    // One module: its id, its parameter count and where its lists lie in
    // fLists. A module that only received lists (AddParamSettingToModule)
    // without being added has no count: it is no module of the record, yet
    // its lists answer.
    struct SModule
    {
        std::uint32_t fFirstList = 0;
        std::uint32_t fListCount = 0;
        std::uint8_t fId = 0;
        std::uint8_t fCount = 0;
        bool fCounted = false;
    };
    // One list of values: fLength values from fValues[fOffset]. Values past
    // its end or past its module's count read 0 and take no writes.
    struct SList
    {
        std::uint32_t fOffset = 0;
        std::uint32_t fLength = 0;
        std::uint8_t fSetting = 0;
    };

public:
    static constexpr unsigned char kTag = 0x4d;
    // The chunk's one-byte counts and 7-bit parameter count bound what is
    // written; what is written is always readable.
    static constexpr std::size_t kMaxModules = 255;
    static constexpr std::size_t kMaxSettings = 255;
    static constexpr std::size_t kMaxParameters = 127;

    using TValues = std::vector<std::uint8_t>;

    // Module ids ascending, with their parameter counts. Stepping back from
    // the first id ends the walk.
    class CModuleIdIterator
    {
    public:
        explicit CModuleIdIterator(const CModuleParamData_11& record)
            : fModules(&record.fModules), fIndex(record.NextCounted(0))
        {
        }
        CModuleIdIterator& operator++();
        CModuleIdIterator& operator--();
        std::uint8_t operator*() const { return (*fModules)[fIndex].fId; }
        std::uint8_t GetParamCount() const { return (*fModules)[fIndex].fCount; }
        bool IsAtEnd() const { return fIndex >= fModules->size(); }

    private:
        const std::vector<SModule>* fModules;
        std::size_t fIndex;
    };

    // Setting ids in the order they were added.
    class CParamSettingIdIterator
    {
    public:
        explicit CParamSettingIdIterator(const CModuleParamData_11& record)
            : fIds(&record.fSettingIds)
        {
        }
        CParamSettingIdIterator& operator++();
        CParamSettingIdIterator& operator--();
        std::uint8_t operator*() const { return (*fIds)[fIndex]; }
        bool IsAtEnd() const { return fIndex >= fIds->size(); }

    private:
        const std::vector<std::uint8_t>* fIds;
        std::size_t fIndex = 0;
    };

    CModuleParamData_11() = default;
    explicit CModuleParamData_11(NSFile_V7::EContext context) : fContext(context) {}
    CModuleParamData_11(const CModuleParamData_11&) = default;
    CModuleParamData_11& operator=(const CModuleParamData_11&) = default;
    CModuleParamData_11(CModuleParamData_11&&) = default;
    CModuleParamData_11& operator=(CModuleParamData_11&&) = default;
    virtual ~CModuleParamData_11() = default;

    NSFile_V7::EContext GetContext() const { return fContext; }
    std::uint8_t GetNumberOfModules() const;
    std::uint8_t GetNumberOfParamSettings() const;
    bool DoesModuleExist(std::uint8_t module) const;
    bool DoesParamSettingExist(std::uint8_t setting) const;
    bool DoesParamSettingExistInModule(std::uint8_t module, std::uint8_t setting) const;
    std::uint8_t GetNumberOfParameters(std::uint8_t module) const;

    // Records the count (a present module keeps its own), then gives the
    // module a list of zeros for every setting id it lacks.
    void AddModule(std::uint8_t module, std::uint8_t count);
    // Appends the id (even a present one) and gives every module lacking it a
    // list of zeros.
    void AddParamSetting(std::uint8_t setting);
    // A list of zeros for the setting; an existing list is kept.
    void AddParamSettingToModule(std::uint8_t module, std::uint8_t setting);
    void SetParamValue(std::uint8_t module, std::uint8_t setting, std::uint8_t index,
                       std::uint8_t value);
    std::uint8_t GetParamValue(std::uint8_t module, std::uint8_t setting, std::uint8_t index) const;
    // Raises the count and inserts the value at index (at most the count) in
    // every list of the module.
    void AddParam(std::uint8_t module, std::uint8_t index, std::uint8_t value);
    // Lowers the count and removes the value at index from every list.
    void RemoveParam(std::uint8_t module, std::uint8_t index);
    // Removes the first occurrence of the id and its list from every module.
    void RemoveParamSetting(std::uint8_t setting);
    void RemoveParamSettingFromModule(std::uint8_t module, std::uint8_t setting);
    void RemoveModule(std::uint8_t module);
    void Dispose();
    // The values of the module's list for the setting as far as the list and
    // the module's count reach (GetParamValue answers 0 past them); none when
    // the module has no list for the setting. Valid until the record changes.
    std::optional<std::span<const std::uint8_t>> FindParamValues(std::uint8_t module,
                                                                 std::uint8_t setting) const;

    virtual void WriteStream(CBitStream& stream) const;
    // Adds the chunk's modules, settings and values to what is held. A chunk
    // without module entries holds no setting ids, only their number n: it
    // adds settings 0 to n - 1.
    virtual void ReadStream(CBitStream& stream);

private:
    // The index of the first module at or after `from` that has a count.
    std::size_t NextCounted(std::size_t from) const;
    // The module's index in fModules, their number when it has none.
    std::size_t FindModule(std::uint8_t module) const;
    void IndexModulesFrom(std::size_t index);
    SModule& InsertModule(std::uint8_t module);
    const SList* FindList(std::uint8_t module, std::uint8_t setting) const;
    const SList* FindList(const SModule& module, std::uint8_t setting) const;
    // A list of `length` zeros at the end of the values.
    SList NewList(std::uint8_t setting, std::size_t length);
    // Moves the list ranges of the modules after `index` by `delta` lists.
    void ShiftListsAfter(std::size_t index, std::ptrdiff_t delta);
    // Drops the values no list refers to once they outnumber the rest.
    void CompactValues();

    NSFile_V7::EContext fContext = NSFile_V7::kVoiceArea;
    std::vector<std::uint8_t> fSettingIds;
    // Ascending ids.
    std::vector<SModule> fModules;
    // Per module id its index in fModules plus one; 0 for none.
    std::array<std::uint16_t, 256> fPositions{};
    // The lists of every module, module after module, each module's in the
    // order they were given.
    std::vector<SList> fLists;
    // The values of every list; a list's values are contiguous.
    TValues fValues;
    // Values in fValues no list refers to any more.
    std::size_t fUnusedValues = 0;
    std::size_t fCountedModules = 0;
};
} // namespace NSFile_V11
