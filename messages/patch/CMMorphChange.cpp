#include "messages/patch/CMMorphChange.h"

#include "messages/MessageFields.h"
#include "messages/stream/CMIDIInStream.h"
#include "messages/stream/CMIDIOutStream.h"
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

void CMMorphChange::WriteStream(CMIDIOutStream& stream) const
{
    stream.Initialize(kCommand, fRealTime ? kRealTime : kOrdinary, kMSBZero);
    MessageFields::PutContext(stream, fContext);
    stream.PutUByte(fModuleId);
    stream.PutUByte(fParam);
    stream.PutUByte(fGroup.fValue);
    const int amount = fAmount;
    stream.PutUByte(static_cast<unsigned char>(amount < 0 ? -amount : amount));
    stream.PutUByte(amount < 0 ? 1 : 0);
    stream.PutUByte(fSetting);
}

void CMMorphChange::ReadStream(CMIDIInStream& stream)
{
    stream.CheckId(kCommand);
    fContext = MessageFields::GetContext(stream);
    fModuleId = stream.GetUByte();
    fParam = stream.GetUByte();
    fGroup = TMorphGroup(stream.GetUByte());
    const int magnitude = stream.GetUByte();
    const bool negative = stream.GetUByte() != 0;
    fAmount = static_cast<std::int8_t>(negative ? -magnitude : magnitude);
    fSetting = stream.GetUByte();
}

void CMMorphChange::UseOnPatch(CPatch& patch) const
{
    patch.HandleMorphChange(*this);
}
