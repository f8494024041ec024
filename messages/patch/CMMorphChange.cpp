/*
 * Fills in a morph change from separate values or from a parameter spec, and passes it to the
 * patch.
 */
#include "messages/patch/CMMorphChange.h"

#include "portable/Patch/document/CPatch.h"

CMMorphChange::CMMorphChange(unsigned char setting, NSFile_V7::EContext context,
                             unsigned char moduleId, unsigned char param, const TMorphGroup& group,
                             char amount, bool realTime)
    : fSetting(setting), fContext(context), fModuleId(moduleId), fParam(param), fGroup(group),
      fAmount(static_cast<std::int8_t>(amount)), fRealTime(realTime)
{
}

CMMorphChange::CMMorphChange(unsigned char setting, const NSFile_V7::CParamSpec& spec,
                             const TMorphGroup& group, char amount, bool realTime)
    : CMMorphChange(setting, spec.fContext, spec.fModuleId, spec.fParamNumber, group, amount,
                    realTime)
{
}

void CMMorphChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleMorphChange(*this);
}
