#include "messages/patch/CMMorphChange.h"

#include "messages/CFieldReader.h"
#include "messages/CFieldWriter.h"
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

template <class TSelf, class TVisitor> void CMMorphChange::Fields(TSelf& self, TVisitor&& fields)
{
    fields.Start(kCommand, self.fRealTime ? kRealTime : kOrdinary, kMSBZero);
    fields.Context(self.fContext);
    fields.Byte(self.fModuleId);
    fields.Byte(self.fParam);
    fields.Byte(self.fGroup);
    fields.MagnitudeAndSign(self.fAmount);
    fields.Byte(self.fSetting);
}

void CMMorphChange::WriteStream(CMIDIOutStream& stream) const
{
    Fields(*this, CFieldWriter(stream));
}

void CMMorphChange::ReadStream(CMIDIInStream& stream)
{
    Fields(*this, CFieldReader(stream));
}

void CMMorphChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleMorphChange(*this);
}
