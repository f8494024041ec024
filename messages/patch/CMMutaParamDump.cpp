/*
 * Keeps mutator values as doubles for three areas and turns them into 7-bit bytes on the way out.
 * WriteStream gets each byte from GetParamByte, which takes the value from the area's table and
 * its upper limit from fMaxima, then lets ToParamByte floor and clamp it. SetParamMaxima therefore
 * has to run before bytes are asked for, or the module is limited only to 127.
 */
#include "messages/patch/CMMutaParamDump.h"

#include "messages/patch/CMModuleParamDump.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/document/CPatch.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The record's values are 7 bits wide.
constexpr std::uint8_t kRecordMax = 127;
} // namespace

CMMutaParamDump::CMMutaParamDump(ETarget target) : fTarget(target) {}

CModuleParamData<double>& CMMutaParamDump::GetValues(NSFile_V7::EContext context)
{
    // Casting const away is allowed because this overload runs only on a non-const object, whose
    // tables are not const either.
    return const_cast<CModuleParamData<double>&>(std::as_const(*this).GetValues(context));
}

CModuleParamData<double> const& CMMutaParamDump::GetValues(NSFile_V7::EContext context) const
{
    switch (context)
    {
    case NSFile_V7::kPatchSettings:
        return fPatchSettings;
    case NSFile_V7::kFXArea:
        return fFx;
    case NSFile_V7::kVoiceArea:
        break;
    }
    return fVoice;
}

void CMMutaParamDump::SetParamMaxima(NSFile_V7::EContext context, std::uint8_t module,
                                     std::vector<std::uint8_t> maxima)
{
    fMaxima[{context, module}] = std::move(maxima);
}

std::uint8_t CMMutaParamDump::ToParamByte(double value, std::uint8_t max)
{
    // Compared as doubles first: a value far out of range, or not a number,
    // never reaches a conversion that could overflow.
    const double floored = std::floor(value);
    // Written as a negation so that NaN, which fails the comparison, also gives 0; -0.2 floors to
    // -1 and gives 0.
    if (!(floored >= 0.0))
        return 0;
    // With max 63, a value of 70.4 floors to 70 and gives 63.
    if (floored >= static_cast<double>(max))
        return max;
    return static_cast<std::uint8_t>(floored);
}

std::uint8_t CMMutaParamDump::GetParamByte(NSFile_V7::EContext context, std::uint8_t module,
                                           std::uint8_t slot, std::uint8_t param) const
{
    std::uint8_t max = kRecordMax;
    // A parameter past the end of the list keeps the limit 127, and a listed maximum of 200 is cut
    // to 127.
    if (const auto found = fMaxima.find({context, module});
        found != fMaxima.end() && param < found->second.size())
        max = std::min(found->second[param], kRecordMax);
    return ToParamByte(GetValues(context).GetParamValue(module, slot, param), max);
}

void CMMutaParamDump::WriteStream(CMIDIOutStream& stream) const
{
    // Leaves before the stream's type and top-bit fields are touched.
    if (fTarget != kTargetVariations)
        return;
    stream.fMessageType = kOrdinary;
    stream.fMSBUsage = kMSBUsed;
    for (NSFile_V7::EContext context :
         {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
    {
        CModuleParamData<double> const& values = GetValues(context);
        CMModuleParamDump dump(context);
        // Settings are entered before modules and values, and each keeps its slot number, so gaps
        // between slots survive.
        for (std::uint8_t slot = 0; slot < CPatchParamSetting::kNoOfParamSettings; ++slot)
            if (values.DoesParamSettingExist(slot))
                dump.AddParamSetting(slot);
        for (CModuleParamData<double>::CModuleIdIterator m(values); !m.IsAtEnd(); ++m)
        {
            dump.AddModule(*m, m.GetParamCount());
            for (std::uint8_t slot = 0; slot < CPatchParamSetting::kNoOfParamSettings; ++slot)
            {
                if (!values.DoesParamSettingExist(slot))
                    continue;
                for (std::uint8_t p = 0; p < m.GetParamCount(); ++p)
                    dump.SetParamValue(*m, slot, p, GetParamByte(context, *m, slot, p));
            }
        }
        dump.WriteStream(stream);
    }
    fMorphs.WriteStream(stream);
}

void CMMutaParamDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleMutaParamDumpMolecule(*this);
}
