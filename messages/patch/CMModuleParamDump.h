#pragma once

#include "messages/TplRecordDump.h"
#include "portable/File/NSFile_V11/CModuleParamData_11.h"

class CModule;
class CPatchData;
class CPatchParamSetting;

// The parameter values of the modules of one area as a message: the record's chunk, sent and
// received.
class CMModuleParamDump : public TplRecordDump<NSFile_V11::CModuleParamData_11>
{
public:
    static constexpr unsigned char kCommand = NSFile_V11::CModuleParamData_11::kTag;

    // The voice area.
    CMModuleParamDump() = default;
    explicit CMModuleParamDump(NSFile_V7::EContext context) : TplRecordDump(context) {}
    // The values of the one module, in its context, for every variation of
    // the set.
    CMModuleParamDump(CPatchParamSetting const& settings, CModule const& module);
    // The values of every module of the area, in its module order.
    CMModuleParamDump(CPatchParamSetting const& settings, CPatchData const& content);

    // Adds the module with its parameter count when the record lacks it,
    // then, for each variation of the set in its order, adds the variation
    // when missing and stores the module's value of every parameter in it.
    // The set holds variations a module has (0..9).
    void AddModuleToAllVariations(CPatchParamSetting const& settings, CModule const& module);

    // Applies the dump with CPatch::HandleModuleParamDump.
    void UseOnPatch(CPatch& patch) const override;
};
