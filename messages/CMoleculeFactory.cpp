/*
 * Builds the table that turns a received command byte into a new, default-made molecule and into
 * the destination of its bubble. The constructor fills the table through RegisterMoleculeBuilder,
 * and each builder itself names the byte whose slot it takes. Both lookups go through FindBuilder,
 * so a byte without a builder gives null or kNone and not an error. The factory owns the builders,
 * while the molecules they make belong to the caller. After Dispose the lookups find nothing until
 * builders are registered again.
 */
#include "messages/CMoleculeFactory.h"

#include "messages/CMolecule.h"
#include "messages/TplMoleculeBuilder.h"
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashDumpMarker.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashUsageDump.h"
#include "messages/patch/CMBarbMapChangeNotify.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerfBarbMapChangeNotify.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/synth/CMMidiLearn.h"
#include "messages/synth/CMNumberOfVoicesDump.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMSessionNumberDump.h"
#include "messages/synth/CMSessionPatchRelease.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSysClockInfo.h"

#include <stdexcept>

// Starts out null, so code that runs before start-up has assigned a factory must not dereference
// it.
std::unique_ptr<CMoleculeFactory> CMoleculeFactory::gFactory;

namespace
{
// The builder of a record dump: the record's tag is the command byte.
template <class TDump, CMoleculeBuilder::EDestination kDestination>
std::unique_ptr<CMoleculeBuilder> DumpBuilder()
{
    // The tag and the destination are template arguments, so TDump::kCommand must be a
    // compile-time constant, and each pair of dump class and destination makes a builder type of
    // its own.
    return std::make_unique<TplMoleculeBuilder<TDump, TDump::kCommand, kDestination>>();
}
} // namespace

// The order of the registrations matters only if two builders report the same byte: the later one
// then silently replaces the earlier. An exception from any registration leaves no factory, and
// the builders already stored are freed with the array.
CMoleculeFactory::CMoleculeFactory()
{
    // Every receivable message class registers its builder here as it joins
    // the protocol; a byte without one is not received.
    constexpr CMoleculeBuilder::EDestination kPatch = CMoleculeBuilder::kPatch;
    constexpr CMoleculeBuilder::EDestination kPerformance = CMoleculeBuilder::kPerformance;
    // Nothing is passed to a builder made this way: its byte and destination come from its own
    // type.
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
    // For a record dump the destination is picked here, so a wrong second argument would still
    // compile but misreport where a bubble that starts with this record goes.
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
    // Goes to the performance, unlike the CMKnobMapDump builder above, which is registered with
    // kPatch.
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

// Takes the builder over even when it throws: the parameter then destroys it and the table stays
// as it was.
void CMoleculeFactory::RegisterMoleculeBuilder(std::unique_ptr<CMoleculeBuilder> builder)
{
    if (!builder)
    {
        throw std::invalid_argument("no molecule builder");
    }
    // Read before the move below, which leaves builder null.
    const unsigned char id = builder->GetId();
    // kSlotCount is 255, so byte 254 takes the last slot and 255 would index one past the array.
    if (id >= kSlotCount)
    {
        throw std::invalid_argument("no builder slot for the byte 0xFF");
    }
    fBuilders[id] = std::move(builder);
}

const CMoleculeBuilder* CMoleculeFactory::FindBuilder(unsigned char id) const
{
    // The range test comes first because fBuilders[255] does not exist; an empty slot yields null
    // as well, so callers need one test for both cases. The factory keeps ownership of the result.
    return id < kSlotCount ? fBuilders[id].get() : nullptr;
}

std::unique_ptr<CMolecule> CMoleculeFactory::CreateMoleculeFromID(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    // Null here is a normal answer for an unknown byte, so the caller has to test it before use.
    return builder ? builder->BuildMolecule() : nullptr;
}

CMoleculeBuilder::EDestination CMoleculeFactory::GetDestination(unsigned char id) const
{
    const CMoleculeBuilder* builder = FindBuilder(id);
    // kNone does not prove that the byte is unregistered, since a builder may itself be
    // constructed with kNone.
    return builder ? builder->GetDestination() : CMoleculeBuilder::kNone;
}

void CMoleculeFactory::Dispose()
{
    for (std::unique_ptr<CMoleculeBuilder>& builder : fBuilders)
    {
        // reset leaves the slot null, so a second Dispose, such as the destructor's after an
        // explicit call, does nothing more.
        builder.reset();
    }
}
