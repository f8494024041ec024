#pragma once

#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamO.h"

#include <cstdint>
#include <memory>

namespace Format_11
{
class CStreamFilter;

// Copies a version-11 patch or performance body, a stream of sections, from
// an input stream to an output stream section by section, letting a filter
// change the content on the way (see CStreamFilter). Cables, knobs, morphs,
// controller assignments, names and custom data of dropped modules,
// parameters or connectors are dropped or renumbered with them.
//
// A patch is its header, two module lists, the played notes, two cable
// lists, three parameter lists, the morph map, the knob map, the controller
// map, three custom-data lists, two module-name lists and the textpad. A
// performance is its settings section, four patches (slots A to D) and the
// global knob map.
//
// A section that fails stops the copy: a wrong tag before anything of it is
// written, a damaged one (wrong length, counts that do not fit, the input's
// end, an item outside the filter's tables, or an output too small) with
// what was written of it left in the output. Nothing is thrown for these.
//
// The streams and the filter are observed and must outlive the parser. One
// copy at a time, on one thread.
class CStreamParser
{
public:
    // The section kind that stopped the last copy.
    enum class EFailure : std::uint8_t
    {
        kNone = 0,
        kModuleList = 1,
        kCableList = 2,
        kParamList = 3,
        kCustomData = 4,
        kModuleNames = 5,
        kKnobMap = 6,
        kMorphMap = 7,
        kCtrlMap = 8,
        kPatchHeader = 9,
        kTextpad = 10,
        kPlayedNotes = 11,
        kPerformance = 12,
        kGlobalKnobMap = 13
    };

    CStreamParser(CBitStreamI& input, CBitStreamO& output, CStreamFilter& filter);
    CStreamParser(const CStreamParser&) = delete;
    CStreamParser& operator=(const CStreamParser&) = delete;
    ~CStreamParser();

    bool ParsePatch();
    bool ParsePerformance();

    EFailure GetFailure() const { return fFailure; }
    // The slot (0..3) of the patch being copied, whose module map applies.
    std::uint8_t GetSlot() const { return fSlot; }

private:
    class CpyModuleData;
    class CpyCableData;
    class CpyParamData;
    class CpyCustomData;
    class CpyModuleNameData;
    class CpyKnobMapData;
    class CpyMorphMapData;
    class CpyCtrlMapData;
    class CpyPatchHeaderData;
    class CpyTextpadData;
    class CpyPlayedNotesData;
    class CpyPerformanceData;
    class CpyGlobalKnobMapData;

    EFailure ParsePatchPriv();

    CBitStreamI& fInput;
    CBitStreamO* fOutput;
    CStreamFilter* fFilter;
    std::unique_ptr<CpyModuleData> fModuleData;
    std::unique_ptr<CpyCableData> fCableData;
    std::unique_ptr<CpyParamData> fParamData;
    std::unique_ptr<CpyCustomData> fCustomData;
    std::unique_ptr<CpyModuleNameData> fModuleNameData;
    std::unique_ptr<CpyKnobMapData> fKnobMapData;
    std::unique_ptr<CpyMorphMapData> fMorphMapData;
    std::unique_ptr<CpyCtrlMapData> fCtrlMapData;
    std::unique_ptr<CpyPatchHeaderData> fPatchHeaderData;
    std::unique_ptr<CpyTextpadData> fTextpadData;
    std::unique_ptr<CpyPlayedNotesData> fPlayedNotesData;
    std::unique_ptr<CpyPerformanceData> fPerformanceData;
    std::unique_ptr<CpyGlobalKnobMapData> fGlobalKnobMapData;
    std::uint8_t fSlot = 0;
    EFailure fFailure = EFailure::kNone;
};
} // namespace Format_11
