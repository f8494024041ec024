#include "messages/CMoleculeFactory.h"

#include "messages/CMBarbMapChangeNotify.h"
#include "messages/CMCableDump.h"
#include "messages/CMCtrlAssign.h"
#include "messages/CMCtrlDeassign.h"
#include "messages/CMCtrlMapDump.h"
#include "messages/CMCurrentNotesDump.h"
#include "messages/CMFlashCommandResult.h"
#include "messages/CMFlashDataDump.h"
#include "messages/CMFlashDeleteDump.h"
#include "messages/CMFlashDeleteRangeDump.h"
#include "messages/CMFlashDumpMarker.h"
#include "messages/CMFlashDumpRawData.h"
#include "messages/CMFlashUsageDump.h"
#include "messages/CMGlobalKnobAssign.h"
#include "messages/CMGlobalKnobDeassign.h"
#include "messages/CMGlobalParameterPageFocus.h"
#include "messages/CMKeyboardFocusDump.h"
#include "messages/CMKnobAssign.h"
#include "messages/CMKnobDeassign.h"
#include "messages/CMKnobMapDump.h"
#include "messages/CMMidiLearn.h"
#include "messages/CMModuleCustomDataDump.h"
#include "messages/CMModuleDump.h"
#include "messages/CMModuleNameDump.h"
#include "messages/CMModuleNew.h"
#include "messages/CMModuleParamDump.h"
#include "messages/CMMorphChange.h"
#include "messages/CMMorphMapDump.h"
#include "messages/CMNotePadDump.h"
#include "messages/CMNumberOfVoicesDump.h"
#include "messages/CMParamChange.h"
#include "messages/CMParamFocusDump.h"
#include "messages/CMParamSettingCopy.h"
#include "messages/CMParamSettingFocus.h"
#include "messages/CMParameterPageFocus.h"
#include "messages/CMPatchHeaderDump.h"
#include "messages/CMPatchLoad.h"
#include "messages/CMPatchNameDump.h"
#include "messages/CMPerfBarbMapChangeNotify.h"
#include "messages/CMPerformanceHeaderDump.h"
#include "messages/CMPerformanceHeaderParam.h"
#include "messages/CMPerformanceKnobMapDump.h"
#include "messages/CMPerformanceNameDump.h"
#include "messages/CMPerformanceRelease.h"
#include "messages/CMSessionNumberDump.h"
#include "messages/CMSessionPatchRelease.h"
#include "messages/CMSlotFocusDump.h"
#include "messages/CMSlotSelectionDump.h"
#include "messages/CMSynthDataDump.h"
#include "messages/CMSysClockInfo.h"
#include "messages/CMolecule.h"
#include "messages/TplMoleculeBuilder.h"

#include <stdexcept>

std::unique_ptr<CMoleculeFactory> CMoleculeFactory::gFactory;

namespace
{
// The builder of a record dump: the record's tag is the command byte.
template <class TDump, CMoleculeBuilder::EDestination kDestination>
std::unique_ptr<CMoleculeBuilder> DumpBuilder()
{
    return std::make_unique<TplMoleculeBuilder<TDump, TDump::kCommand, kDestination>>();
}
} // namespace

CMoleculeFactory::CMoleculeFactory()
{
    // Every receivable message class registers its builder here as it joins
    // the protocol; a byte without one is not received.
    constexpr CMoleculeBuilder::EDestination kPatch = CMoleculeBuilder::kPatch;
    constexpr CMoleculeBuilder::EDestination kPerformance = CMoleculeBuilder::kPerformance;
    RegisterMoleculeBuilder(std::make_unique<CMBFlashDeleteRangeDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashUsageDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashDataDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashDeleteDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBSynthDataDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBSysClockInfo>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashDumpMarker>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashCommandResult>());
    RegisterMoleculeBuilder(std::make_unique<CMBFlashDumpRawData>());
    RegisterMoleculeBuilder(std::make_unique<CMBSessionNumberDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBSessionPatchRelease>());
    RegisterMoleculeBuilder(std::make_unique<CMBSlotSelectionDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBSlotFocusDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBKeyboardFocusDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBNumberOfVoicesDump>());
    RegisterMoleculeBuilder(DumpBuilder<CMPerformanceHeaderDump, kPerformance>());
    RegisterMoleculeBuilder(DumpBuilder<CMPatchHeaderDump, kPatch>());
    RegisterMoleculeBuilder(std::make_unique<CMBPatchNameDump>());
    RegisterMoleculeBuilder(DumpBuilder<CMCurrentNotesDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMNotePadDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMModuleDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMCableDump, kPatch>());
    RegisterMoleculeBuilder(std::make_unique<CMBMorphChange>());
    RegisterMoleculeBuilder(std::make_unique<CMBParamChange>());
    RegisterMoleculeBuilder(DumpBuilder<CMModuleParamDump, kPatch>());
    RegisterMoleculeBuilder(std::make_unique<CMBKnobAssign>());
    RegisterMoleculeBuilder(std::make_unique<CMBKnobDeassign>());
    RegisterMoleculeBuilder(std::make_unique<CMBCtrlAssign>());
    RegisterMoleculeBuilder(std::make_unique<CMBCtrlDeassign>());
    RegisterMoleculeBuilder(DumpBuilder<CMModuleCustomDataDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMModuleNameDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMMorphMapDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMKnobMapDump, kPatch>());
    RegisterMoleculeBuilder(DumpBuilder<CMCtrlMapDump, kPatch>());
    RegisterMoleculeBuilder(std::make_unique<CMBParamFocusDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBParamSettingFocus>());
    RegisterMoleculeBuilder(std::make_unique<CMBParamSettingCopy>());
    RegisterMoleculeBuilder(std::make_unique<CMBPatchLoad>());
    RegisterMoleculeBuilder(std::make_unique<CMBModuleNew>());
    RegisterMoleculeBuilder(std::make_unique<CMBBarbMapChangeNotify>());
    RegisterMoleculeBuilder(std::make_unique<CMBPerfBarbMapChangeNotify>());
    RegisterMoleculeBuilder(std::make_unique<CMBParameterPageFocus>());
    RegisterMoleculeBuilder(DumpBuilder<CMPerformanceKnobMapDump, kPerformance>());
    RegisterMoleculeBuilder(std::make_unique<CMBGlobalKnobAssign>());
    RegisterMoleculeBuilder(std::make_unique<CMBGlobalKnobDeassign>());
    RegisterMoleculeBuilder(std::make_unique<CMBGlobalParameterPageFocus>());
    RegisterMoleculeBuilder(std::make_unique<CMBPerformanceHeaderParam>());
    RegisterMoleculeBuilder(std::make_unique<CMBPerformanceNameDump>());
    RegisterMoleculeBuilder(std::make_unique<CMBPerformanceRelease>());
    RegisterMoleculeBuilder(std::make_unique<CMBMidiLearn>());
}

CMoleculeFactory::~CMoleculeFactory()
{
    Dispose();
}

void CMoleculeFactory::RegisterMoleculeBuilder(std::unique_ptr<CMoleculeBuilder> builder)
{
    if (!builder)
    {
        throw std::invalid_argument("no molecule builder");
    }
    const unsigned char id = builder->GetId();
    if (id >= kSlotCount)
    {
        throw std::invalid_argument("no builder slot for the byte 0xFF");
    }
    fBuilders[id] = std::move(builder);
}

const CMoleculeBuilder* CMoleculeFactory::FindBuilder(unsigned char id) const
{
    return id < kSlotCount ? fBuilders[id].get() : nullptr;
}

std::unique_ptr<CMolecule> CMoleculeFactory::CreateMoleculeFromID(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    return builder ? builder->BuildMolecule() : nullptr;
}

CMoleculeBuilder::EDestination CMoleculeFactory::GetDestination(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    return builder ? builder->GetDestination() : CMoleculeBuilder::kNone;
}

void CMoleculeFactory::Dispose()
{
    for (std::unique_ptr<CMoleculeBuilder>& builder : fBuilders)
    {
        builder.reset();
    }
}
