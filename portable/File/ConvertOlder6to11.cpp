// The conversion steps of the older instrument generation across the changes
// of its data model: version 6 (the version-1 records) to version 7 (the
// version-7 records, every module in the voice area), and version 7 to a
// version-11 patch of the current generation.

#include "Vostrane/Core/alerts/Verify.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/NSFile_V1/TpConstIterator.h"
#include "portable/File/XFileBase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using NSFile_V7::CParamSpec;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

namespace
{
// The version-1 morph module: its parameters 0 to 3 hold the morph values of
// groups 0 to 3; knobs and controllers on it go to the patch-settings
// pseudo-module 1.
constexpr unsigned char kMorphModuleType = 6;
constexpr unsigned char kMorphPseudoModule = 1;
// Version-1 controllers that set keyboard morph assignments, and the one
// that is never carried over.
constexpr unsigned char kKeyboardAssign2Ctrl = 126;
constexpr unsigned char kKeyboardAssign1Ctrl = 127;
constexpr unsigned char kDroppedCtrl = 32;
// Source connectors from 64 up are outputs.
constexpr unsigned char kFirstOutput = 64;
// The highest connector number left once the output offset is taken off. Connector 127 still
// passes as output 63, while 128 would be output 64 and makes SourceConnector refuse the patch.
constexpr unsigned char kMaxConnector = 63;
constexpr unsigned char kMaxModuleType = 127;

// A knob or controller parameter above 31 names an on/off parameter, which
// in version 7 follows the module's ordinary parameters.
unsigned char MovedParam(unsigned char type, unsigned char param)
{
    if (param <= 31)
    {
        return param;
    }
    // The offset depends on the type because modules differ in how many ordinary parameters come
    // first. For type 17, parameter 32 becomes 4 and 33 becomes 5; for type 108, 32 becomes 17. A
    // type without a case keeps its number.
    switch (type)
    {
    case 15:
    case 90:
    case 91:
        return static_cast<unsigned char>(param - 14);
    case 17:
        return static_cast<unsigned char>(param - 28);
    case 106:
        return static_cast<unsigned char>(param - 13);
    case 108:
        return static_cast<unsigned char>(param - 15);
    default:
        return param;
    }
}

using TParamIterator = NSFile_V7::CModuleParamData_7::CIterator;

// Parameter p loses one unless it is 0; a new last parameter tells whether
// it was 0.
void AppendMuteParam(TParamIterator& it, std::size_t p)
{
    // Read once, before the write: 64 is stored as 63 with flag 0, 1 is stored as 0 with flag 0,
    // and 0 stays 0 with flag 1. A flag taken from the stored value could not tell 1 from 0.
    const unsigned char v = it.GetParamValue(p);
    if (v != 0)
    {
        it.SetParamValue(p, static_cast<unsigned char>(v - 1));
    }
    // The flag goes behind the existing values, so the parameter numbers that knobs, controllers
    // and morphs hold stay valid.
    it.AppendNewParam(v == 0 ? 1 : 0);
}

// Turns an on/off value round: 0 becomes 1, and any other value becomes 0.
void ToggleParam(TParamIterator& it, std::size_t p)
{
    it.SetParamValue(p, it.GetParamValue(p) == 0 ? 1 : 0);
}

// The indexes count ordinary and on/off parameters as one list, in the order in which
// ConvertModules stores them, so this has to run after it. It must also run only once: a second
// pass would toggle the values back and append another flag.
void FixParams(NSFile_V7::CModuleParamData_7& params)
{
    for (TParamIterator it(params); !it.IsAtEnd(); ++it)
    {
        switch (it.GetModuleType())
        {
        case 4:
        case 5:
            AppendMuteParam(it, 1);
            break;
        case 7:
            AppendMuteParam(it, 4);
            break;
        case 8:
        case 107:
            AppendMuteParam(it, 3);
            break;
        case 14:
        case 24:
        case 26:
        case 80:
            AppendMuteParam(it, 2);
            break;
        case 51:
        case 79:
        case 88:
            AppendMuteParam(it, 0);
            break;
        case 92:
            AppendMuteParam(it, 5);
            break;
        case 9:
            ToggleParam(it, 5);
            break;
        case 10:
        case 85:
            ToggleParam(it, 4);
            break;
        case 11:
        case 12:
        case 13:
        case 96:
            ToggleParam(it, 3);
            break;
        case 58:
            ToggleParam(it, 15);
            break;
        case 95:
            ToggleParam(it, 6);
            break;
        case 106:
            for (std::size_t p = 18; p <= 23; ++p)
            {
                ToggleParam(it, p);
            }
            break;
        default:
            break;
        }
    }
}

// Version 7 cannot hold it: the step fails rather than keep content that
// its chunks would lose.
void Refuse()
{
    // The conversion operators catch this and throw kConversionFailed in its place, so their
    // callers do not see kCorrupt.
    throw XFileBase(XFileBase::kCorrupt, "File corrupt.");
}

void ConvertHeader(const NSFile_V1::CHeader& from, NSFile_V7::CPatchHeaderData_7& to)
{
    to.SetKBRangeMin(from.GetKeybRangeMin());
    to.SetKBRangeMax(from.GetKeybRangeMax());
    to.SetVelRangeMin(from.GetVelRangeMin());
    to.SetVelRangeMax(from.GetVelRangeMax());
    to.SetBendRange(from.GetBendRange());
    to.SetPortamentoTime(from.GetPortamentoTime());
    to.SetVoiceCount(from.GetRequestedVoices());
    to.SetOctaveShift(from.GetOctaveShift());
    to.SetPortamentoMode(from.GetPortamentoMode());
    to.SetPolyVoiceRetrig(from.GetRetrigMode());
    to.SetPedalMode(from.GetPedalMode());
    // One count serves both sets of flags, cable colours and morph groups.
    for (std::size_t i = 0; i < NSFile_V1::CHeader::kNumberOfFlags; ++i)
    {
        to.SetVisibleCableColor(i, from.IsCableVisible(i));
        to.SetVisibleMorphGroup(i, from.IsMorphVisible(i));
    }
    // The last three settings are fixed and take nothing from the old header; its single retrigger
    // mode has already gone to the poly setting.
    to.SetVisibleCables(true);
    to.SetSplitterPos(4000);
    to.SetMonoVoiceRetrig(false);
}

// The connector that a version-1 input's source connector names.
NSFile_V7::CConnector SourceConnector(const NSFile_V1::CConnect& input)
{
    // Connector 64 becomes output 0 and 70 becomes output 6. A number below 64 is kept and names
    // an input, since a cable may also start at another module's input.
    const bool isOutput = input.fConnector >= kFirstOutput;
    const int connector = isOutput ? input.fConnector - kFirstOutput : input.fConnector;
    if (connector > kMaxConnector)
    {
        Refuse();
    }
    return NSFile_V7::CConnector(input.fModule, static_cast<unsigned char>(connector), isOutput);
}

// The modules with their parameters, cables and names; returns the place of
// the morph module, whose values go to the morph map.
std::optional<std::size_t> ConvertModules(const NSFile_V1::CModuleMap& modules, CPatchFile_7& to)
{
    using NSFile_V1::TpConstIterator;
    // Stays empty when the patch has no morph module; Convert6to7 relies on that when it sorts
    // knob and controller targets.
    std::optional<std::size_t> morphPlace;
    for (TpConstIterator<NSFile_V1::CModuleMap::SModuleTraits> it(modules); !it.IsAtEnd(); ++it)
    {
        const NSFile_V1::CModule& module = *it;
        const auto id = static_cast<unsigned char>(it.GetIndex());
        if (module.GetType() == kMorphModuleType)
        {
            morphPlace = it.GetIndex();
            for (std::size_t group = 0; group < 4; ++group)
            {
                to.fMorphMapData.SetMorphValue(group, module.GetParamValue(group));
            }
            // The morph module ends here: it gets no module entry, parameters, cables or name in
            // version 7, and only its four values live on.
            continue;
        }
        if (module.GetType() > kMaxModuleType)
        {
            Refuse();
        }
        // Rows are doubled while columns are kept, so a module in row 5 moves to row 10.
        to.fModuleData[0].PushBack({module.GetType(), id, module.GetColumn(),
                                    static_cast<unsigned char>(module.GetRow() * 2)});
        // Ordinary values go first and on/off values behind them. MovedParam and FixParams both
        // count on this order, so a change here would make them point at the wrong parameters.
        NSFile_V7::CModuleParamData_7::TValues values;
        for (TpConstIterator<NSFile_V1::CModule::SParTraits> p(module); !p.IsAtEnd(); ++p)
        {
            values.push_back(p->fValue);
        }
        for (TpConstIterator<NSFile_V1::CModule::SBitParTraits> p(module); !p.IsAtEnd(); ++p)
        {
            values.push_back(p->fValue);
        }
        // A module without parameters gets no entry in the parameter list.
        if (!values.empty())
        {
            to.fModuleParamData[0].AddParam(id, module.GetType(), values);
        }
        for (std::size_t i = 0; i < NSFile_V1::CModule::kNumberOfInputs; ++i)
        {
            const NSFile_V1::CConnect& input = module.GetInput(i);
            // Source module 0 marks an input with no cable.
            if (input.fModule != 0)
            {
                // A colour number beyond the last one is lowered to kCableColor6; unlike a bad
                // connector, it does not make the step fail.
                const auto color = static_cast<NSFile_V7::ECableColor>(
                    std::min<unsigned char>(input.fColor, NSFile_V7::kCableColor6));
                // The first connector is this module's own input, the second the place its signal
                // comes from.
                to.fCableData[0].PushBack(NSFile_V7::CCableSegmentSpec(
                    NSFile_V7::CConnector(id, static_cast<unsigned char>(i), false),
                    SourceConnector(input), color));
            }
        }
        to.fModuleNameData[0].AddName(id, module.GetName());
    }
    // Checked once, after all modules have added their cables; exactly kMaxCables still passes.
    if (to.fCableData[0].GetNumberOfCables() > NSFile_V7::CCableData_7::kMaxCables)
    {
        Refuse();
    }
    return morphPlace;
}

void Convert6to7(const CPatchFile_6& from, CPatchFile_7& to)
{
    // The modules go before knobs and controllers because target needs the place of the morph
    // module.
    ConvertHeader(from.fHeader, to.fPatchHeaderData);
    const std::optional<std::size_t> morphPlace = ConvertModules(from.fModuleMap, to);

    for (NSFile_V1::TpConstIterator<NSFile_V1::CMorphMap::SMorphTraits> it(from.fMorphMap);
         !it.IsAtEnd(); ++it)
    {
        to.fMorphMapData.AddMorph(CParamSpec(kVoiceArea, it->fModule, it->fParam),
                                  NSFile_V7::CMorphSpec{it->fMorphGroup, it->fAmount});
    }

    // Turns a version-1 target into a version-7 one. An empty morphPlace equals no module number,
    // so without a morph module each target goes to the voice area. The module type comes from the
    // source map, because MovedParam depends on it.
    const auto target = [&](const NSFile_V1::CParamSpec_1& spec)
    {
        if (morphPlace == spec.fModule)
        {
            return CParamSpec(kPatchSettings, kMorphPseudoModule, spec.fParam);
        }
        const unsigned char type = from.fModuleMap.GetModule(spec.fModule).GetType();
        return CParamSpec(kVoiceArea, spec.fModule, MovedParam(type, spec.fParam));
    };
    for (std::size_t knob = 0; knob < NSFile_V1::CKnobMap::kNumberOfKnobs; ++knob)
    {
        const NSFile_V1::CParamSpec_1& spec = from.fKnobMap.GetKnob(knob);
        if (spec.IsValid())
        {
            // The knob keeps its number; only its target is rewritten.
            to.fKnobMapData.AddKnob(target(spec), static_cast<unsigned char>(knob));
        }
    }
    for (std::size_t c = 0; c < NSFile_V1::CCtrlMap::kNumberOfCtrls; ++c)
    {
        const NSFile_V1::CParamSpec_1& spec = from.fCtrlMap.GetCtrl(c);
        if (!spec.IsValid() || c == kDroppedCtrl)
        {
            continue;
        }
        if (c == kKeyboardAssign2Ctrl)
        {
            // The parameter number serves as the morph group here, in line with parameters 0 to 3
            // of the morph module standing for groups 0 to 3. No controller entry is made for
            // these two numbers.
            to.fMorphMapData.SetKeyboardMorphAssign(spec.fParam, NSFile_V7::kKeyboardMorphAssign2);
        }
        else if (c == kKeyboardAssign1Ctrl)
        {
            to.fMorphMapData.SetKeyboardMorphAssign(spec.fParam, NSFile_V7::kKeyboardMorphAssign1);
        }
        else
        {
            to.fCtrlMapData.AddCtrl(target(spec), static_cast<unsigned char>(c));
        }
    }

    // Cleared first so that no note the new object may start with mixes with the patch's own. The
    // FX area then gets one fixed voice, while the voice area takes the source's voices in their
    // order.
    to.fCurrentNotesData.Clear();
    to.fCurrentNotesData.AddVoice(NSFile_V7::kFXArea, NSFile_V1::CVoice(64, 0, 0));
    for (NSFile_V1::TpConstIterator<NSFile_V1::CVoiceMap::SVoiceTraits> it(from.fVoiceMap);
         !it.IsAtEnd(); ++it)
    {
        to.fCurrentNotesData.AddVoice(kVoiceArea, *it);
    }
    to.fNotePadData = from.fNotePadData;
    // Only list 0 needs this, since ConvertModules fills no other.
    FixParams(to.fModuleParamData[0]);
}

// Band width 1 (audio rate) goes to these module types, 0 to every other.
bool IsAudioRateType(unsigned char type)
{
    // The order of the list is free, but its size must match: a larger array would be padded with
    // 0 and so count type 0 as audio rate.
    constexpr std::array<unsigned char, 21> kAudioRateTypes{
        18, 19, 40, 44, 47, 53, 54, 57, 61, 74, 76, 79, 81, 82, 83, 88, 111, 112, 113, 114, 117};
    return std::find(kAudioRateTypes.begin(), kAudioRateTypes.end(), type) != kAudioRateTypes.end();
}

void ConvertModuleData(const NSFile_V7::CModuleData_7& from, NSFile_V11::CModuleData_11* to)
{
    for (NSFile_V7::CModuleData_7::CConstIterator it(from); !it.IsAtEnd(); ++it)
    {
        to->PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
            it->fType, it->fModuleId, it->fColumn, it->fRow, NSFile_V11::kModuleColor0,
            IsAudioRateType(it->fType) ? NSFile_V11::kAudioRate : NSFile_V11::kControlRate, {}));
    }
}

void ConvertModuleParamData(const NSFile_V7::CModuleParamData_7& from,
                            NSFile_V11::CModuleParamData_11* to)
{
    for (NSFile_V7::CModuleParamData_7::CConstIterator it(from); !it.IsAtEnd(); ++it)
    {
        // Parameters beyond kMaxParameters are dropped, and the limit also keeps the count within
        // eight bits.
        const auto count = static_cast<std::uint8_t>(std::min<std::size_t>(
            it.GetParamCount(), NSFile_V11::CModuleParamData_11::kMaxParameters));
        to->AddModule(it.GetModuleID(), count);
        // Version-7 values all go into setting 0. It is created with the first module and found
        // again for the later ones, so a list without modules adds no setting here.
        if (!to->DoesParamSettingExist(0))
        {
            to->AddParamSetting(0);
        }
        for (std::uint8_t i = 0; i < count; ++i)
        {
            to->SetParamValue(it.GetModuleID(), 0, i, it.GetParamValue(i));
        }
    }
}

void Convert7to11(const CPatchFile_7& from, CPatchFile_11& to)
{
    ConvertModuleData(from.fModuleData[0], &to.fModuleData[0]);
    ConvertModuleData(from.fModuleData[1], &to.fModuleData[1]);
    // Parameter lists move up by one index, 0 to 1 and 1 to 2, whereas the module lists above keep
    // theirs.
    ConvertModuleParamData(from.fModuleParamData[0], &to.fModuleParamData[1]);
    ConvertModuleParamData(from.fModuleParamData[1], &to.fModuleParamData[2]);

    using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
    // Done even when there are no morphs to copy, so that setting 0 exists in the result.
    if (!to.fMorphMapData.DoesParamSettingExist(0))
    {
        to.fMorphMapData.AddParamSetting(0);
    }
    if (!from.fMorphMapData.empty())
    {
        for (unsigned char group = 0; group < NSFile_V7::CMorphMapData_7::kNumberOfGroups; ++group)
        {
            to.fMorphMapData.SetKeyboardMorphAssign(
                TGroup(group), from.fMorphMapData.GetKeybAssignFromGroup(group));
        }
        for (NSFile_V7::CMorphMapData_7::CParamIterator it(from.fMorphMapData); !it.IsAtEnd(); ++it)
        {
            // Each morph goes to setting 0, the one that also takes the parameter values; a morph
            // that AddMorph turns down is reported through _Verify.
            if (!to.fMorphMapData.AddMorph(0, *it, TGroup(it.GetMorphGrp()), it.GetMorphDelta()))
            {
                NSVostrane::_Verify(__FILE__, __LINE__);
            }
        }
    }

    for (NSFile_V7::CKnobMapData_7::CParamIterator it(from.fKnobMapData); !it.IsAtEnd(); ++it)
    {
        to.fKnobMapData.AddKnob(NSFile_V11::CBarbTargetSpec(*it),
                                NSFile_V11::TKnob(it.GetAssignment()));
    }
    to.fTextpadData.SetText(from.fNotePadData.GetText());
}
} // namespace

// Whatever goes wrong inside, a refusal or a failed allocation alike, reaches the caller as one
// kConversionFailed error. The half-filled target is freed on the way out, and on success the
// caller owns the result.
std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_6& source) const
{
    try
    {
        auto target = std::make_unique<CPatchFile_7>();
        Convert6to7(source, *target);
        return target;
    }
    catch (...)
    {
        throw XFileBase(XFileBase::kConversionFailed, "Problem with converting from 2.1 to 3");
    }
}

// Follows the same error and ownership rules as the step from version 6, whose result is the input
// for this one.
std::unique_ptr<CFileData> CFileConverter::operator()(const CPatchFile_7& source) const
{
    try
    {
        auto target = std::make_unique<CPatchFile_11>();
        Convert7to11(source, *target);
        return target;
    }
    catch (...)
    {
        throw XFileBase(XFileBase::kConversionFailed, "Problem during file Convertion 3.0x->3.1x");
    }
}
