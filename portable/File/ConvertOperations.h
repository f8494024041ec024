#pragma once

#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/File/CPerformanceData.h"
#include "portable/File/NSFile_V11/CCableData_11.h"
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"
#include "portable/File/NSFile_V11/CKnobMapData_11.h"
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

#include <array>
#include <cstdint>

// The operations that the conversion steps of data versions 12 to 23 combine
// to change one module's records. Stateless; everything they change belongs
// to the target object of the running step. Values are 7-bit (0..127); a
// value read from a document is bounded before it indexes a table.
namespace NSFileConvert
{
// The records a module update works on: one area's parameter list and custom
// data, the patch's shared maps and, inside a performance in steps 20 to 22,
// the performance data of the slot (none otherwise). Parameter specs take
// the context of the parameter list.
struct SConvertRecords
{
    NSFile_V11::CModuleCustomData_11& fCustom;
    NSFile_V11::CModuleParamData_11& fParams;
    NSFile_V11::CMorphMapData_11& fMorphs;
    NSFile_V11::CKnobMapData_11& fKnobs;
    NSFile_V11::CCtrlMapData_11& fCtrls;
    const CPerformanceData* fPerformance = nullptr;

    NSFile_V7::CParamSpec Spec(std::uint8_t module, std::uint8_t param) const
    {
        return NSFile_V7::CParamSpec(fParams.GetContext(), module, param);
    }
};

using TValueMap = std::uint8_t (*)(std::uint8_t);

extern const std::array<std::uint8_t, 128> gConvertTable;

std::uint8_t Convert_LFORateHi(std::uint8_t v);
std::uint8_t Convert_LFORateLo(std::uint8_t v);
std::uint8_t Convert_LFORateSub(std::uint8_t v);
std::uint8_t Convert_LFORateBPM(std::uint8_t v);
std::uint8_t Convert_LFORateClk(std::uint8_t v);
std::uint8_t ScaleGlide(std::uint8_t v);
// 0 Sub, 1 Lo, 2 Hi, 3 BPM, 4 Clk; none for any other index.
TValueMap GetRandomConvertFunction(std::uint8_t index);

// Removes the parameter from custom data, every setting's values, morphs,
// knobs and controller (and the slot's global knobs when performance data is
// given); the module's higher parameters move down by one in each.
void RemoveParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// In every setting 0 becomes 1 and any other value 0; maps untouched.
void InvertParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// In every setting a value above max becomes max; maps untouched.
void TruncParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                std::uint8_t max);
void ZeroParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// In every setting whose value is above the limit: the value becomes the
// limit and the parameter's morphs are bounded to -limit..+limit.
void LimitParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                std::uint8_t limit);
// The value and its morphs in one setting mapped through gConvertTable.
void HandleCubifyParam(const SConvertRecords& records, std::uint8_t setting, std::uint8_t module,
                       std::uint8_t param);
void CubifyParam(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// Only in the settings where the module's condition parameter is not 1.
void CubifyParamIfNot1(const SConvertRecords& records, std::uint8_t module, std::uint8_t param,
                       std::uint8_t condition);
// The value and its morphs in one setting mapped through map; a morph that
// would vanish keeps one step in its direction.
void ScaleParam(const SConvertRecords& records, std::uint8_t setting, std::uint8_t module,
                std::uint8_t param, TValueMap map);
// Exchanges values, knobs, controllers (and global knobs) of two parameters;
// morphs stay where they are.
void SwapParamsWithoutMorph(const SConvertRecords& records, std::uint8_t module, std::uint8_t a,
                            std::uint8_t b);
// The parameter's morphs in every setting go; nothing else changes.
void RemoveMorphs(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// The parameter's MIDI controller assignment goes; nothing else changes.
void RemoveCtrl(const SConvertRecords& records, std::uint8_t module, std::uint8_t param);
// Every cable at the connector goes; the module's higher connectors of that
// direction move down by one.
void RemoveInput(NSFile_V11::CCableData_11& cables, std::uint8_t module, std::uint8_t connector);
void RemoveOutput(NSFile_V11::CCableData_11& cables, std::uint8_t module, std::uint8_t connector);
// Every entry of the module in the area: values, custom data, morphs, knobs,
// controllers and the slot's global knobs.
void RemoveModule(const SConvertRecords& records, std::uint8_t module);
// Parameter 0 of a filter in every setting: v up to 100 becomes v - 5 (0 when
// that is below 1), 101 to 110 become v - 3, higher values stay; maps
// untouched.
void ShiftFilterFrequency(const SConvertRecords& records, std::uint8_t module);
// Whether the patch mutator leaves a module of the type alone by default.
bool GetDefaultMutationLock(std::uint8_t type);
} // namespace NSFileConvert
