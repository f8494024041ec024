#pragma once

#include "messages/NSFile_V7/EContext.h"
#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/R_ModuleData.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Format_11
{
class CStreamParser;

// What a filtered copy of version-11 content changes (CStreamParser makes
// the copy): module types dropped, parameters and part selectors reordered,
// dropped or rescaled, inputs and outputs renumbered, morphs and controller
// assignments dropped, morphs moved to other groups. A concrete filter
// registers its tasks (usually in its constructor or SetupPatch) and
// computes the rescaled values; the task lists are only emptied by making a
// new filter.
//
// During a copy the filter keeps a module map, the type of every module by
// slot, context and module id as the module lists are copied, and per type
// the flags of the tasks that name it; the copiers ask it through the
// queries below. Types are 1..219 (0 means no module), module ids 0..127,
// contexts 0..2, slots 0..3: registration outside those ranges or beyond a
// list's capacity throws XStreamRefused, and so does a map query for an id,
// context or type outside them, which fails the section being copied.
//
// One copy at a time, on one thread.
class CStreamFilter
{
public:
    static constexpr std::size_t kTypes = 220;
    static constexpr std::size_t kModuleIds = 128;
    static constexpr std::size_t kContexts = 3;
    static constexpr std::size_t kSlots = 4;
    static constexpr std::uint8_t kDropped = 255;
    // A reorder map's byte for a new position without an old one.
    static constexpr std::uint8_t kNew = 255;
    static constexpr std::size_t kMaxParams = 128;
    static constexpr std::size_t kMaxInputs = 20;
    static constexpr std::size_t kMaxOutputs = 10;

    // Gives the morph group (0..7) that a group moves to.
    using TMorphGroupFunction = std::uint8_t (*)(std::uint8_t group);

    // Parameter status by GetParamStatus.
    enum class EParamStatus
    {
        kUnchanged = 0,
        kRemoved = 1,
        kMoved = 2
    };

    CStreamFilter();
    CStreamFilter(const CStreamFilter&) = delete;
    CStreamFilter& operator=(const CStreamFilter&) = delete;
    virtual ~CStreamFilter() = default;

    // May give a changed module record in `out`; true when it did.
    virtual bool UpdateModule(const R_ModuleData::SModule& in, R_ModuleData::SModule& out);
    // The new 7-bit value of a parameter that a scale task names.
    virtual std::uint8_t ScaleParamValue(std::uint8_t type, NSFile_V7::EContext context,
                                         std::uint8_t moduleId, std::uint8_t settingId,
                                         std::uint8_t param, std::uint8_t value) = 0;
    // The new 6-bit value of a part selector that a scale task names.
    virtual std::uint8_t ScaleSelectorValue(std::uint8_t type, NSFile_V7::EContext context,
                                            std::uint8_t moduleId, std::uint8_t selector,
                                            std::uint8_t value) = 0;
    // Once per patch, after its header is copied and before its modules.
    virtual void SetupPatch() = 0;

    // Task registration.
    void Module_Remove(std::uint8_t type);
    // The map gives, per new position, the old position that moves there
    // or kNew; its length is the new count (at most 128). Defaults, when
    // given, hold one value per new position (the value of a kNew
    // position); without them such a position takes 0.
    void Param_Reorder(std::uint8_t type, std::span<const std::uint8_t> map,
                       std::span<const std::uint8_t> defaults = {});
    void Selector_Reorder(std::uint8_t type, std::span<const std::uint8_t> map,
                          std::span<const std::uint8_t> defaults = {});
    void Param_Scale(std::uint8_t type, std::uint8_t param, std::uint8_t largestOldValue);
    void Selector_Scale(std::uint8_t type, std::uint8_t selector);
    // Maps of at most 20 inputs and 10 outputs, by new connector number.
    void Input_Reorder(std::uint8_t type, std::span<const std::uint8_t> map);
    void Output_Reorder(std::uint8_t type, std::span<const std::uint8_t> map);
    void Morph_Remove(std::uint8_t type, std::uint8_t param);
    void Ctrl_Remove(std::uint8_t type, std::uint8_t param);
    // Null for none.
    void Morph_ReorderGrp(TMorphGroupFunction function) { fMorphGroupFunction = function; }
    // A patch-settings module (context 2) of the type under the id, in all
    // four slots. The module map is cleared when a copy starts: call it
    // from SetupPatch.
    void Toolbar_SetModuleID(std::uint8_t type, std::uint8_t moduleId);

    // Copy state, set by the parser. The stream and parser are observed and
    // must outlive the copy.
    void BeginGlobal(const CBitStreamI& stream, const CStreamParser& parser);
    void EndGlobal();
    void BeginPatch();
    void EndPatch() {}
    void MarkParamStreamPos();
    void MarkSelecorStreamPos();
    void ClearModuleMap();

    void DoTaskMap(std::uint8_t type, std::uint8_t slot, NSFile_V7::EContext context,
                   std::uint8_t moduleId);
    std::uint8_t GetModuleType(std::uint8_t slot, NSFile_V7::EContext context,
                               std::uint8_t moduleId) const;
    // The slot whose module map applies: the parser's, 0 outside a copy.
    std::uint8_t GetSlot() const;

    bool IsModuleDeleted(std::uint8_t type) const;
    bool IsModuleParamsScaled(std::uint8_t type) const;
    bool IsModuleSelectorsScaled(std::uint8_t type) const;
    bool IsModuleSelectorReorder(std::uint8_t type) const;
    bool IsModuleParamsMoved(std::uint8_t type, std::uint8_t& newCount) const;

    EParamStatus GetParamStatus(std::uint8_t type, std::uint8_t param,
                                std::uint8_t& newNumber) const;
    bool IsParamMoved(std::uint8_t type, std::uint8_t param, std::uint8_t& newNumber) const;
    bool IsParamDeleted(std::uint8_t type, std::uint8_t param) const;
    // Applies the type's entry to the values (out holds at least 128);
    // false when the type has none. A map naming a position the values do
    // not hold throws XStreamRefused.
    bool ParamReorder(std::uint8_t type, std::span<const std::uint8_t> values,
                      std::span<std::uint8_t> out, std::uint8_t& outCount) const;
    bool SelectorReorder(std::uint8_t type, std::span<const std::uint8_t> values,
                         std::span<std::uint8_t> out, std::uint8_t& outCount) const;

    bool IsParamScaled(std::uint8_t type, std::uint8_t param, std::uint8_t& largestOldValue) const;
    bool IsSelectorScaled(std::uint8_t type, std::uint8_t selector) const;
    bool IsCtrlDeleted(std::uint8_t type, std::uint8_t param) const;
    bool IsMorphDeleted(std::uint8_t type, std::uint8_t param) const;

    // The connector's new number; the same without an entry, kDropped when
    // the entry drops it.
    std::uint8_t GetNewInput(std::uint8_t type, std::uint8_t input) const;
    std::uint8_t GetNewOutput(std::uint8_t type, std::uint8_t output) const;
    bool IsInputDeleted(std::uint8_t type, std::uint8_t input) const;
    bool IsOutputDeleted(std::uint8_t type, std::uint8_t output) const;
    bool IsInputMoved(std::uint8_t type, std::uint8_t input, std::uint8_t& newNumber) const;
    bool IsOutputMoved(std::uint8_t type, std::uint8_t output, std::uint8_t& newNumber) const;

    // Values looked up in the input from the marked positions: the first
    // matching item of the following sections; 0 when none matches or no
    // copy runs.
    std::uint8_t GetParamValue(NSFile_V7::EContext context, std::uint8_t moduleId,
                               std::uint8_t settingId, std::uint8_t param) const;
    std::uint8_t GetSelectorValue(NSFile_V7::EContext context, std::uint8_t moduleId,
                                  std::uint8_t selector) const;

    // A morph of a scaled parameter gets the amount that keeps its target:
    // ScaleParamValue(min(v + amount, largest old value), not below 0) -
    // ScaleParamValue(v), v the parameter's value in the setting.
    bool IsMorphScaled(NSFile_V7::EContext context, std::uint8_t moduleId, std::uint8_t settingId,
                       std::uint8_t param, std::int8_t amount, int& newAmount);
    bool IsMorphGroupSwap(std::uint8_t group, std::uint8_t& newGroup) const;

private:
    // Flags per type, set while module lists are copied.
    enum EFlag : std::uint32_t
    {
        kRemoved = 1,
        kParamsScaled = 2,
        kParamsReordered = 4,
        kInputsReordered = 8,
        kOutputsReordered = 16,
        kCtrlsRemoved = 32,
        kMorphsRemoved = 64,
        kSelectorsScaled = 128,
        kSelectorsReordered = 256
    };

    struct SReorder
    {
        std::uint8_t fType = 0;
        std::vector<std::uint8_t> fMap;      // by new position
        std::vector<std::uint8_t> fDefaults; // by new position
    };

    struct SParamTask
    {
        std::uint8_t fType = 0;
        std::uint8_t fParam = 0;
        std::uint8_t fLargestOldValue = 0;
    };

    static void CheckType(std::uint8_t type);
    static void AddReorder(std::vector<SReorder>& list, std::size_t capacity, std::uint8_t type,
                           std::span<const std::uint8_t> map,
                           std::span<const std::uint8_t> defaults, std::size_t maxEntries);
    static const SReorder* Find(const std::vector<SReorder>& list, std::uint8_t type);
    static bool Names(const std::vector<SParamTask>& list, std::uint8_t type, std::uint8_t param);
    static bool Apply(const SReorder* entry, std::span<const std::uint8_t> values,
                      std::span<std::uint8_t> out, std::uint8_t& outCount);
    static std::uint8_t NewConnector(const SReorder* entry, std::uint8_t old);
    std::size_t MapIndex(std::uint8_t slot, NSFile_V7::EContext context,
                         std::uint8_t moduleId) const;
    bool Has(std::uint8_t type, EFlag flag) const;

    std::vector<std::uint8_t> fRemovedTypes;
    std::vector<SParamTask> fParamScales;
    std::vector<SParamTask> fSelectorScales;
    std::vector<SReorder> fParamReorders;
    std::vector<SReorder> fSelectorReorders;
    std::vector<SReorder> fInputReorders;
    std::vector<SReorder> fOutputReorders;
    std::vector<SParamTask> fCtrlRemovals;
    std::vector<SParamTask> fMorphRemovals;

    const CBitStreamI* fInput = nullptr;
    const CStreamParser* fParser = nullptr;
    static constexpr std::uint32_t kUnset = 0xFFFFFFFF;
    std::uint32_t fPatchStart = kUnset;
    std::uint32_t fParamPos = kUnset;
    std::uint32_t fSelectorPos = kUnset;
    TMorphGroupFunction fMorphGroupFunction = nullptr;
    std::array<std::uint8_t, kSlots * kModuleIds * kContexts> fModuleMap{};
    std::array<std::uint32_t, kTypes> fTypeFlags{};
};
} // namespace Format_11
