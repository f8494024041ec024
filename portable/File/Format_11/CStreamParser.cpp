/*
 * Runs the copy of a patch or performance as a fixed sequence of section copiers that share one
 * input, one output and one filter. Both public entry points open the filter with BeginGlobal,
 * close it with EndGlobal, and leave the sections of a single patch to ParsePatchPriv. The copiers
 * ask the filter for the current slot and for module types, so the slot is set before a patch
 * starts and the module lists are copied before the sections that refer to modules. The first
 * failing section ends the run, and its kind stays in fFailure for GetFailure.
 */
#include "portable/File/Format_11/CStreamParser.h"

#include "Vostrane/Core/support/CScopeExit.h"
#include "portable/File/Format_11/CStreamFilter.h"
#include "portable/File/Format_11/CpyCableData.h"
#include "portable/File/Format_11/CpyCtrlMapData.h"
#include "portable/File/Format_11/CpyCustomData.h"
#include "portable/File/Format_11/CpyGlobalKnobMapData.h"
#include "portable/File/Format_11/CpyKnobMapData.h"
#include "portable/File/Format_11/CpyModuleData.h"
#include "portable/File/Format_11/CpyModuleNameData.h"
#include "portable/File/Format_11/CpyMorphMapData.h"
#include "portable/File/Format_11/CpyParamData.h"
#include "portable/File/Format_11/CpyPatchHeaderData.h"
#include "portable/File/Format_11/CpyPerformanceData.h"
#include "portable/File/Format_11/CpyPlayedNotesData.h"
#include "portable/File/Format_11/CpyTextpadData.h"

namespace Format_11
{
namespace
{
// Runs `count` sections of one kind; false at the first that fails.
bool Sections(R_Base& reader, CBitStreamI& stream, int count)
{
    // One copier serves the whole run of lists, so state such as its context must be replaced by
    // each list as it is read.
    for (int i = 0; i < count; ++i)
    {
        if (!reader.Parse(stream))
        {
            return false;
        }
    }
    return true;
}
} // namespace

CStreamParser::CStreamParser(CBitStreamI& input, CBitStreamO& output, CStreamFilter& filter)
    : fInput(input), fOutput(&output), fFilter(&filter),
      fModuleData(std::make_unique<CpyModuleData>(output, filter)),
      fCableData(std::make_unique<CpyCableData>(output, filter)),
      fParamData(std::make_unique<CpyParamData>(output, filter)),
      fCustomData(std::make_unique<CpyCustomData>(output, filter)),
      fModuleNameData(std::make_unique<CpyModuleNameData>(output, filter)),
      fKnobMapData(std::make_unique<CpyKnobMapData>(output, filter)),
      fMorphMapData(std::make_unique<CpyMorphMapData>(output, filter)),
      fCtrlMapData(std::make_unique<CpyCtrlMapData>(output, filter)),
      fPatchHeaderData(std::make_unique<CpyPatchHeaderData>(output, filter)),
      fTextpadData(std::make_unique<CpyTextpadData>(output, filter)),
      fPlayedNotesData(std::make_unique<CpyPlayedNotesData>(output, filter)),
      fPerformanceData(std::make_unique<CpyPerformanceData>(output, filter)),
      fGlobalKnobMapData(std::make_unique<CpyGlobalKnobMapData>(output, filter))
{
}

CStreamParser::~CStreamParser() = default;

bool CStreamParser::ParsePatch()
{
    // The slot is reset first because BeginGlobal receives this parser, whose GetSlot can be read
    // from then on.
    fSlot = 0;
    fFilter->BeginGlobal(fInput, *this);
    NSVostrane::CScopeExit end([this] { fFilter->EndGlobal(); });
    fFilter->BeginPatch();
    fFailure = ParsePatchPriv();
    return fFailure == EFailure::kNone;
}

bool CStreamParser::ParsePerformance()
{
    fSlot = 0;
    fFailure = EFailure::kNone;
    fFilter->BeginGlobal(fInput, *this);
    // Tied to the scope so that the early returns below also reach EndGlobal.
    NSVostrane::CScopeExit end([this] { fFilter->EndGlobal(); });
    if (!fPerformanceData->Parse(fInput))
    {
        fFailure = EFailure::kPerformance;
        return false;
    }
    for (std::uint8_t slot = 0; slot < CStreamFilter::kSlots; ++slot)
    {
        // Set before BeginPatch and the sections, since the copiers look modules up by slot and
        // the same module id can occur in several slots.
        fSlot = slot;
        fFilter->BeginPatch();
        fFailure = ParsePatchPriv();
        if (fFailure != EFailure::kNone)
        {
            return false;
        }
    }
    // Has to follow all four patches: a global knob names its own slot, so the module maps of
    // slots 0 to 3 must be filled by now.
    if (!fGlobalKnobMapData->Parse(fInput))
    {
        fFailure = EFailure::kGlobalKnobMap;
        return false;
    }
    return true;
}

// Returns the kind of the failing section, not its position: a fault in either cable list gives
// kCableList.
CStreamParser::EFailure CStreamParser::ParsePatchPriv()
{
    if (!fPatchHeaderData->Parse(fInput))
    {
        return EFailure::kPatchHeader;
    }
    fFilter->MarkSelecorStreamPos();
    fFilter->SetupPatch();
    // Copying these lists enters the modules in the filter's map, which the cable, parameter,
    // morph, knob, controller, custom-data and name copiers then query.
    if (!Sections(*fModuleData, fInput, 2))
    {
        return EFailure::kModuleList;
    }
    if (!fPlayedNotesData->Parse(fInput))
    {
        return EFailure::kPlayedNotes;
    }
    if (!Sections(*fCableData, fInput, 2))
    {
        return EFailure::kCableList;
    }
    // Belongs directly ahead of the first parameter list; moved elsewhere, the mark would no
    // longer fall where the parameters begin.
    fFilter->MarkParamStreamPos();
    if (!Sections(*fParamData, fInput, 3))
    {
        return EFailure::kParamList;
    }
    if (!fMorphMapData->Parse(fInput))
    {
        return EFailure::kMorphMap;
    }
    if (!fKnobMapData->Parse(fInput))
    {
        return EFailure::kKnobMap;
    }
    if (!fCtrlMapData->Parse(fInput))
    {
        return EFailure::kCtrlMap;
    }
    if (!Sections(*fCustomData, fInput, 3))
    {
        return EFailure::kCustomData;
    }
    if (!Sections(*fModuleNameData, fInput, 2))
    {
        return EFailure::kModuleNames;
    }
    if (!fTextpadData->Parse(fInput))
    {
        return EFailure::kTextpad;
    }
    return EFailure::kNone;
}
} // namespace Format_11
