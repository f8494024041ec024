// The bytes of every molecule class, pinned in tests/fixtures/molecules/molecules.txt.
//
// Each row makes one molecule from fixed field values and writes it; the
// bytes must equal the row's line in the fixture. A row whose class reads
// itself (through the factory where it has a builder, directly otherwise)
// reads those bytes into a fresh molecule and writes it again: the same
// bytes. A class that is only received has no written form: its row reads
// fixed bytes through the factory and pins what the molecule then tells.
//
// To regenerate the fixture after an intended change of a wire form, run
//   Q5_WRITE_MOLECULE_VECTORS=1 build/asan/tests/messages/test_messages
//   --gtest_filter='MoleculeFields.*'
// which writes the file instead of comparing, and review its diff.
#include "messages/CMoleculeFactory.h"
#include "messages/flash/CMFlashCommandResult.h"
#include "messages/flash/CMFlashDataDump.h"
#include "messages/flash/CMFlashDataRequest.h"
#include "messages/flash/CMFlashDeleteCommand.h"
#include "messages/flash/CMFlashDeleteDump.h"
#include "messages/flash/CMFlashDeleteRangeCommand.h"
#include "messages/flash/CMFlashDeleteRangeDump.h"
#include "messages/flash/CMFlashDumpMarker.h"
#include "messages/flash/CMFlashDumpRawData.h"
#include "messages/flash/CMFlashDumpRequest.h"
#include "messages/flash/CMFlashLoadCommand.h"
#include "messages/flash/CMFlashStoreCommand.h"
#include "messages/flash/CMFlashUsageDump.h"
#include "messages/patch/CMBarbMapChangeNotify.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMCableRequest.h"
#include "messages/patch/CMCompletePatchRequest.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCtrlMapRequest.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMCurrentNotesRequest.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMFlushBlink.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMKnobMapRequest.h"
#include "messages/patch/CMModuleABCode.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleCustomDataRequest.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleNameRequest.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMModuleParamRequest.h"
#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMModuleRequest.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMMorphMapRequest.h"
#include "messages/patch/CMMutaLock.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamFocusRequest.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMParameterPageFocusRequest.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/patch/CMPatchHeaderRequest.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchLoadRequest.h"
#include "messages/patch/CMPatchNameDump.h"
#include "messages/patch/CMPatchNameRequest.h"
#include "messages/patch/CMSendCtrlSnap.h"
#include "messages/patch/CMTextpadRequest.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMGlobalParameterPageFocusRequest.h"
#include "messages/performance/CMKeyboardFocusDump.h"
#include "messages/performance/CMPerfBarbMapChangeNotify.h"
#include "messages/performance/CMPerfKnobMapRequest.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceHeaderRequest.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "messages/performance/CMPerformanceNameRequest.h"
#include "messages/synth/CMClockInfoRequest.h"
#include "messages/synth/CMDumpBubbleDestination.h"
#include "messages/synth/CMDumpOneRequest.h"
#include "messages/synth/CMMidiLearn.h"
#include "messages/synth/CMMidiLearnRequest.h"
#include "messages/synth/CMNumberOfVoicesDump.h"
#include "messages/synth/CMNumberOfVoicesRequest.h"
#include "messages/synth/CMPerformanceModeChange.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "messages/synth/CMPlayNote.h"
#include "messages/synth/CMSessionNumberDump.h"
#include "messages/synth/CMSessionNumberRequest.h"
#include "messages/synth/CMSessionPatchRelease.h"
#include "messages/synth/CMSlotFocusDump.h"
#include "messages/synth/CMSlotFocusRequest.h"
#include "messages/synth/CMSlotSelectionDump.h"
#include "messages/synth/CMSlotSelectionRequest.h"
#include "messages/synth/CMSynthDataDump.h"
#include "messages/synth/CMSynthDataRequest.h"
#include "messages/synth/CMSynthUnlockEditorSync.h"
#include "messages/synth/CMSysClockInfo.h"
#include "portable/File/CFileUnknown.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/support/BuildPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

using namespace MessageTest;
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;
using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;
using std::make_unique;

namespace
{
// The path starts at the source directory, so the test finds the fixture whatever the working
// directory is, and write mode replaces the file in the source tree, not a copy in the build tree.
const std::string kFixture =
    std::string(NSTestSupport::SourceDir()) + "/tests/fixtures/molecules/molecules.txt";

// How a row's bytes come back into a molecule.
enum class ERead
{
    // The builder is chosen by the first byte of the row's bytes, so this way of reading also
    // checks that the factory knows the class under that byte.
    kFactory, // through the factory's builder of the first byte
    // Such a row must bring its own `fresh`, because the factory is not asked for these bytes.
    kDirect,  // ReadStream on a fresh molecule of the class
    // The round trip test passes over these rows; they are held by the fixture comparison alone.
    kNone     // the class is only sent and does not read itself
};

using TMake = std::function<std::unique_ptr<CMolecule>()>;
using TDescribe = std::function<std::string(const CMolecule&)>;

// One molecule class. A sent class has `make` (fixed field values) and, for
// kDirect, `fresh`; a received-only class has `input` and `describe`.
struct SRow
{
    // Key of the row in the fixture, so it must be unique: a class with two rows needs a suffix,
    // as in "CMSlotFocusDump none". It must not start with '#' or contain ": ", since ReadFixture
    // skips the one and splits at the other.
    std::string name;
    // Null marks a received-only row; Vector and the round trip test both branch on this, not on
    // `read`.
    TMake make;
    // Consulted for rows with `make` only. Vector reads a received-only row through the factory
    // without looking here.
    ERead read = ERead::kNone;
    // Called for kDirect rows only. Leaving it null there makes the call throw
    // std::bad_function_call.
    TMake fresh;
    // Whole message including its first byte, which picks the factory's builder. It must not be
    // empty, as Vector takes that byte with at(0).
    TBytes input;
    // Turns the getters' values into the text that stands after "->" in the fixture, so a reworded
    // description changes the fixture just as a changed value does.
    TDescribe describe;
};

// With the defaults the row is write-only. A caller that passes kDirect has to pass `fresh` as
// well; nothing here checks it.
SRow Sent(std::string name, TMake make, ERead read = ERead::kNone, TMake fresh = nullptr)
{
    return {std::move(name), std::move(make), read, std::move(fresh), {}, nullptr};
}

// Leaves `make` null, which is what sends the row down the reading branch of Vector and keeps it
// out of the round trip test.
SRow Received(std::string name, TBytes input, TDescribe describe)
{
    return {std::move(name), nullptr,          ERead::kFactory,
            nullptr,         std::move(input), std::move(describe)};
}

// Serves classes with a default constructor. One that needs an argument passes its own lambda
// instead, as the row "CMMorphChange ordinary" does.
template <class T> TMake Fresh()
{
    return [] { return make_unique<T>(); };
}

// Two upper case digits for each byte with one space between them, so {0x0D, 0x01} becomes "0D
// 01". No bytes give an empty string. The fixture holds this exact form, so any change of case or
// spacing touches all of its lines.
std::string Hex(const TBytes& bytes)
{
    std::string text;
    for (const unsigned char byte : bytes)
    {
        // Two digits and the terminating zero take three of the four places.
        char two[4];
        std::snprintf(two, sizeof two, "%02X", byte);
        if (!text.empty())
            text += ' ';
        text += two;
    }
    return text;
}

// Bank and location as plain decimals, so kEntry reads "3/17" and kLast "5/127".
std::string Entry(const CFlashEntry& entry)
{
    return std::to_string(entry.fBank.fValue) + "/" + std::to_string(entry.fLocation.fValue);
}

// Joins the pairs in the order given, so {{"slot", 2}, {"session", 68}} becomes "slot=2
// session=68". The values stand in braces, where C++ allows no narrowing and no implicit
// conversion from a scoped enum; that is why some callers write long(...) and others, with bools
// or small integers, do not.
std::string Fields(std::initializer_list<std::pair<const char*, long>> fields)
{
    std::string text;
    for (const auto& [key, value] : fields)
    {
        if (!text.empty())
            text += ' ';
        text += std::string(key) + "=" + std::to_string(value);
    }
    return text;
}

// Touches the name, the mode, one slot and two global values; what is not set here keeps its
// constructed value. The negative tune pins how a signed value goes out.
CSynthMap SomeSettings()
{
    CSynthMap settings;
    settings.SetName("Stage left");
    settings.SetPerfMode(true);
    settings.SetChannel(CSynthMap::TSlot(2), 9);
    settings.SetMidiEnabled(CSynthMap::TSlot(2), true);
    settings.SetMasterTune(-7);
    settings.SetVibratoRate(5);
    return settings;
}

// One flag for each slot in order, so Slots(true, false, true, true) sets slots 0, 2 and 3 and
// clears slot 1.
CSlotSelectionInfo Slots(bool a, bool b, bool c, bool d)
{
    CSlotSelectionInfo info(CSlotSelectionInfo::kMaxSlots);
    const bool flags[] = {a, b, c, d};
    // The loop runs to kMaxSlots while `flags` holds four values, so kMaxSlots must not be larger
    // than four. Each slot is set explicitly, also to false, so the result does not hang on the
    // constructed state.
    for (unsigned char i = 0; i < CSlotSelectionInfo::kMaxSlots; ++i)
        info.SetStatus(CSlotSelectionInfo::TSlot(i), flags[i]);
    return info;
}

// Shared by the rows of both knob map dumps, the controller map dump, the morph map dump and
// "CMMorphChange ordinary". Changing it moves five fixture lines at once.
const CParamSpec kSpec(NSFile_V7::kVoiceArea, 1, 2);
// Bank and location differ from each other and from those of kLast, so a swapped pair or a swapped
// range end shows in the bytes.
const CFlashEntry kEntry(CFlashEntry::TBank(3), CFlashEntry::TLocation(17));
const CFlashEntry kLast(CFlashEntry::TBank(5), CFlashEntry::TLocation(127));
constexpr EFlashFileType kPerformance = EFlashFileType::kPerformance;
constexpr EFlashCommandOrigin kDumper = EFlashCommandOrigin::kDumper;

// The commands and requests have no use for the factory and read themselves directly; the raw data
// dump goes through it. The received rows after them pin the getters, since those classes have no
// bytes of their own to compare.
std::vector<SRow> FlashRows()
{
    using TSlot = FlashFields::TSlotOrNone;
    return {
        Sent(
            "CMFlashDataRequest",
            [] { return make_unique<CMFlashDataRequest>(kPerformance, kEntry); }, ERead::kDirect,
            Fresh<CMFlashDataRequest>()),
        Sent(
            "CMFlashDumpRequest",
            [] { return make_unique<CMFlashDumpRequest>(EFlashFileType::kPatch, kLast); },
            ERead::kDirect, Fresh<CMFlashDumpRequest>()),
        Sent(
            "CMFlashLoadCommand", [] { return make_unique<CMFlashLoadCommand>(TSlot(2), kEntry); },
            ERead::kDirect, Fresh<CMFlashLoadCommand>()),
        Sent(
            "CMFlashStoreCommand",
            [] { return make_unique<CMFlashStoreCommand>(TSlot(TSlot::kNone), kLast); },
            ERead::kDirect, Fresh<CMFlashStoreCommand>()),
        Sent(
            "CMFlashDeleteCommand",
            [] { return make_unique<CMFlashDeleteCommand>(kPerformance, kEntry, kDumper); },
            ERead::kDirect, Fresh<CMFlashDeleteCommand>()),
        Sent(
            "CMFlashDeleteRangeCommand",
            []
            {
                // The range runs from 3/17 to 5/127 and so crosses banks. The origin is kDirectory
                // here and kDumper in the single delete above, so two origins are pinned.
                return make_unique<CMFlashDeleteRangeCommand>(kPerformance, kEntry, kLast,
                                                              EFlashCommandOrigin::kDirectory);
            },
            ERead::kDirect, Fresh<CMFlashDeleteRangeCommand>()),
        Sent(
            "CMFlashDumpRawData",
            []
            {
                // Includes a zero byte and 0xFF, so handling the content as text, or stopping at a
                // zero, would change the pinned bytes.
                const unsigned char data[] = {0xA0, 0x01, 0xFF, 0x00};
                const CFileUnknown file(CFileData::kFileTypePatch, CFileData::kVersion21, data,
                                        sizeof data);
                // The name has 26 characters and pins what goes out for one that is longer than
                // sixteen. `data` and `file` end with this lambda while the molecule is written
                // later, so the molecule must not refer back to them.
                return make_unique<CMFlashDumpRawData>(file, kPerformance, kEntry,
                                                       "A name longer than sixteen");
            },
            ERead::kFactory),
        Received("CMFlashCommandResult", {0x0D, 0x01, 0x03, 0x11, 0x01, 0x07},
                 [](const CMolecule& m)
                 {
                     // The cast is to a reference, so if the factory built another class for this
                     // first byte it throws std::bad_cast and the test fails, instead of reading a
                     // wrong object. The other descriptions rely on the same.
                     const auto& r = dynamic_cast<const CMFlashCommandResult&>(m);
                     return Fields({{"type", long(r.GetFileType())},
                                    {"origin", long(r.GetOrigin())},
                                    {"result", long(r.GetResult())}}) +
                            " entry=" + Entry(r.GetEntry());
                 }),
        Received("CMFlashDataDump",
                 {0x16, 0x01, 0x00, 0x03, 0x02, 0x05, 'P', 'a',  'd',  0x00, 0x14,
                  0x02, 0x01, 0x09, 'L',  'e',  'a',  'd', 0x00, 0x03, 0x04},
                 [](const CMolecule& m)
                 {
                     const auto& d = dynamic_cast<const CMFlashDataDump&>(m);
                     // The two bools convert to long without narrowing and print as 0 or 1; the
                     // enum needs the explicit long.
                     std::string text = Fields({{"complete", d.IsComplete()},
                                                {"requested", d.IsRequested()},
                                                {"type", long(d.GetFileType())}});
                     // Adds one bracket for each entry in the order the molecule keeps them: an
                     // entry at 3/5 named "Pad" with category 20 gives " [3/5 Pad 20]". With no
                     // entries the text ends after the type, so a lost or extra entry is visible.
                     for (const CFlashNameDumpEntry& e : d.GetEntries())
                         text += " [" + Entry(e.fEntry) + " " + e.fName + " " +
                                 std::to_string(e.fCategory) + "]";
                     return text;
                 }),
        Received(
            "CMFlashDeleteDump", {0x15, 0x05, 0x1F, 0x7F},
            [](const CMolecule& m)
            {
                const auto& d = dynamic_cast<const CMFlashDeleteDump&>(m);
                return Fields({{"type", long(d.GetFileType())}}) + " entry=" + Entry(d.GetEntry());
            }),
        Received("CMFlashDeleteRangeDump", {0x12, 0x01, 0x02, 0x03, 0x40, 0x7F},
                 [](const CMolecule& m)
                 {
                     // First and last are labelled separately, so reading the two ends in the
                     // wrong order changes the text.
                     const auto& d = dynamic_cast<const CMFlashDeleteRangeDump&>(m);
                     return Fields({{"type", long(d.GetFileType())}}) +
                            " first=" + Entry(d.GetFirst()) + " last=" + Entry(d.GetLast());
                 }),
        Received("CMFlashDumpMarker", {0x18, 0x02, 0x09, 0x04, 0x21, 'B', 'a', 's', 's', 0x00},
                 [](const CMolecule& m)
                 {
                     const auto& d = dynamic_cast<const CMFlashDumpMarker&>(m);
                     // GetUnused is printed too, so that byte is pinned although its name says
                     // nothing depends on it.
                     return Fields({{"kind", long(d.GetKind())}, {"unused", long(d.GetUnused())}}) +
                            " entry=" + Entry(d.GetEntry()) + " name=" + d.GetName();
                 }),
        Received(
            "CMFlashUsageDump", {0x13, 0x05, 0x07},
            [](const CMolecule& m) {
                return Fields({{"usage", dynamic_cast<const CMFlashUsageDump&>(m).GetUsage()}});
            }),
    };
}

// The requests built without arguments are write-only here, and so are a few others such as
// CMPlayNote. CMSlotFocusDump has two rows, one with a slot and one with kNone, because the two
// values take the same path through the factory but need not look alike in the bytes.
std::vector<SRow> SynthRows()
{
    using TSlot = CMSessionNumberRequest::TSlotOrPerformance;
    return {
        Sent("CMClockInfoRequest", [] { return make_unique<CMClockInfoRequest>(); }),
        Sent("CMDumpOneRequest", [] { return make_unique<CMDumpOneRequest>(); }),
        Sent("CMMidiLearnRequest", [] { return make_unique<CMMidiLearnRequest>(); }),
        Sent("CMNumberOfVoicesRequest", [] { return make_unique<CMNumberOfVoicesRequest>(); }),
        Sent("CMSlotFocusRequest", [] { return make_unique<CMSlotFocusRequest>(); }),
        Sent("CMSlotSelectionRequest", [] { return make_unique<CMSlotSelectionRequest>(); }),
        Sent("CMSynthDataRequest", [] { return make_unique<CMSynthDataRequest>(); }),
        Sent("CMDumpBubbleDestination",
             [] { return make_unique<CMDumpBubbleDestination>("Evening set"); }),
        Sent(
            "CMPerformanceModeChange",
            [] { return make_unique<CMPerformanceModeChange>(true, false); }, ERead::kDirect,
            Fresh<CMPerformanceModeChange>()),
        Sent("CMPlayNote", [] { return make_unique<CMPlayNote>(CMPlayNote::kNoteOff, 61); }),
        Sent("CMSessionNumberRequest",
             [] { return make_unique<CMSessionNumberRequest>(TSlot(2)); }),
        Sent(
            "CMSlotFocusDump", [] { return make_unique<CMSlotFocusDump>(TSlot(3)); },
            ERead::kFactory),
        Sent(
            "CMSlotFocusDump none",
            [] { return make_unique<CMSlotFocusDump>(TSlot(TSlot::kNone)); }, ERead::kFactory),
        Sent(
            "CMSlotSelectionDump",
            [] { return make_unique<CMSlotSelectionDump>(Slots(true, false, true, true)); },
            ERead::kFactory),
        Sent(
            "CMSynthDataDump", [] { return make_unique<CMSynthDataDump>(SomeSettings()); },
            ERead::kFactory),
        Sent("CMSynthUnlockEditorSync", [] { return make_unique<CMSynthUnlockEditorSync>(true); }),
        Received(
            "CMMidiLearn", {0x80, 0x02, 0x4A},
            [](const CMolecule& m)
            {
                const auto& d = dynamic_cast<const CMMidiLearn&>(m);
                return Fields({{"slot", d.GetSlot().fValue}, {"controller", d.GetController()}});
            }),
        Received("CMNumberOfVoicesDump", {0x05, 0x01, 0x20, 0x00, 0x07},
                 [](const CMolecule& m)
                 {
                     // The reference stays valid through the lambda in either case: a returned
                     // reference points into the molecule, which the caller keeps alive, and a
                     // returned value has its lifetime extended.
                     const auto& v = dynamic_cast<const CMNumberOfVoicesDump&>(m).GetVoiceInfo();
                     std::string text;
                     // Asks the object for its slot count instead of assuming one, so a wrong
                     // count changes the length of the text. Counts of 1, 32, 0 and 7 give "1 32 0
                     // 7 ".
                     for (unsigned char s = 0; s < v.GetSlotCount(); ++s)
                         text += std::to_string(v.GetNumber(CCurrentVoiceInfo::TSlot(s))) + " ";
                     // The text ends in a space, and so does this row's line in the fixture.
                     // ReadFixture keeps it, so an editor that strips trailing blanks from the
                     // fixture makes this row fail.
                     return text;
                 }),
        Received(
            "CMPerformanceRelease", {0x1F, 0x2A},
            [](const CMolecule& m) {
                return Fields(
                    {{"session", dynamic_cast<const CMPerformanceRelease&>(m).GetSessionNumber()}});
            }),
        Received(
            "CMSessionNumberDump", {0x36, 0x01, 0x33},
            [](const CMolecule& m)
            {
                // GetSlot returns a wrapped number here, hence fValue; CMSessionPatchRelease below
                // hands out its slot as a plain number.
                const auto& d = dynamic_cast<const CMSessionNumberDump&>(m);
                return Fields({{"slot", d.GetSlot().fValue}, {"session", d.GetSessionNumber()}});
            }),
        Received("CMSessionPatchRelease", {0x38, 0x02, 0x44},
                 [](const CMolecule& m)
                 {
                     const auto& d = dynamic_cast<const CMSessionPatchRelease&>(m);
                     return Fields({{"slot", d.GetSlot()}, {"session", d.GetSessionNumber()}});
                 }),
        Received("CMSysClockInfo", {0x5D, 0x00, 0x00, 0x8C},
                 [](const CMolecule& m)
                 {
                     const auto& c = dynamic_cast<const CMSysClockInfo&>(m).GetClockInfo();
                     // Prints which clock is in use next to the rate, so a flag bit that leaked
                     // into the number, or the reverse, would show in one of the two.
                     return Fields({{"internal", long(c.fInternalClock)}, {"rate", c.fRate}});
                 }),
    };
}

// The four requests are write-only, and the other sent rows go back through the factory.
// CMPerfBarbMapChangeNotify is a single byte without fields, so its description is a fixed word;
// what the row really checks is that the factory knows the byte and that the molecule consumes
// just that one.
std::vector<SRow> PerformanceRows()
{
    using TSlotNumber = CMGlobalKnobAssign::TSlotNumber;
    return {
        Sent("CMGlobalParameterPageFocusRequest",
             [] { return make_unique<CMGlobalParameterPageFocusRequest>(); }),
        Sent("CMPerfKnobMapRequest", [] { return make_unique<CMPerfKnobMapRequest>(); }),
        Sent("CMPerformanceHeaderRequest",
             [] { return make_unique<CMPerformanceHeaderRequest>(); }),
        Sent("CMPerformanceNameRequest", [] { return make_unique<CMPerformanceNameRequest>(); }),
        Sent(
            "CMGlobalKnobAssign",
            []
            {
                // The slot, 9, 4 and the knob 77 all differ, so two fields written in each other's
                // place change the bytes. CMKnobAssign in PatchRows is the counterpart without a
                // slot.
                return make_unique<CMGlobalKnobAssign>(TSlotNumber(2), NSFile_V7::kFXArea, 9,
                                                       NSFile_V11::kAssignLED, 4, TKnob(77));
            },
            ERead::kFactory),
        Sent(
            "CMGlobalKnobDeassign", [] { return make_unique<CMGlobalKnobDeassign>(TKnob(101)); },
            ERead::kFactory),
        Sent(
            "CMGlobalParameterPageFocus",
            [] { return make_unique<CMGlobalParameterPageFocus>(12); }, ERead::kFactory),
        Sent(
            "CMKeyboardFocusDump",
            [] { return make_unique<CMKeyboardFocusDump>(Slots(false, true, true, false)); },
            ERead::kFactory),
        Sent(
            "CMPerformanceHeaderParam with value",
            [] {
                // This constructor takes a named parameter and its value; the row after it uses
                // the one with three numbers. The class has a row for each, told apart by the
                // suffix of the name.
                return make_unique<CMPerformanceHeaderParam>(CMPerformanceHeaderParam::kClockRate,
                                                             150);
            },
            ERead::kFactory),
        Sent(
            "CMPerformanceHeaderParam of a slot",
            [] { return make_unique<CMPerformanceHeaderParam>(2, 7, 99); }, ERead::kFactory),
        Sent(
            "CMPerformanceNameDump", [] { return make_unique<CMPerformanceNameDump>("Live"); },
            ERead::kFactory),
        Sent(
            "CMPerformanceHeaderDump",
            []
            {
                // The name goes to slot 1 and the enabling to slot 2, so a mix-up of slots shows.
                // The rest keeps its constructed values, so a changed default in the header class
                // can move this line as well.
                NSFile_V11::CPerformanceHeader_11 header;
                header.SetPatchName(NSFile_V11::CPerformanceHeader_11::TSlot(1), "Pad");
                header.fMasterClockRate = 140;
                header.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(2), true);
                return make_unique<CMPerformanceHeaderDump>(header);
            },
            ERead::kFactory),
        Sent(
            "CMPerformanceKnobMapDump",
            []
            {
                // The map is made as a global one and its target carries slot 1. CMKnobMapDump in
                // PatchRows adds the same kSpec without a slot, so the pair of rows pins both
                // forms of a target.
                NSFile_V11::CKnobMapData_11 map(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
                map.AddKnob(CBarbTargetSpec(CBarbTargetSpec::TSlot(1), kSpec), TKnob(119));
                return make_unique<CMPerformanceKnobMapDump>(map);
            },
            ERead::kFactory),
        Received("CMPerfBarbMapChangeNotify", {0x75},
                 [](const CMolecule&) { return std::string("notice"); }),
    };
}

// The rows come in three groups: requests and edits that are only written, then classes that also
// read themselves back, then the received-only ones. The dumps are filled through their own Add,
// PushBack and Set calls before they are handed out, since Vector writes the molecule as soon as
// `make` returns it.
std::vector<SRow> PatchRows()
{
    using NSFile_V7::kFXArea;
    using NSFile_V7::kVoiceArea;
    return {
        Sent("CMCompletePatchRequest", [] { return make_unique<CMCompletePatchRequest>(); }),
        Sent("CMCtrlMapRequest", [] { return make_unique<CMCtrlMapRequest>(); }),
        Sent("CMCurrentNotesRequest", [] { return make_unique<CMCurrentNotesRequest>(); }),
        Sent("CMFlushBlink", [] { return make_unique<CMFlushBlink>(); }),
        Sent("CMKnobMapRequest", [] { return make_unique<CMKnobMapRequest>(); }),
        Sent("CMMorphMapRequest", [] { return make_unique<CMMorphMapRequest>(); }),
        Sent("CMParamFocusRequest", [] { return make_unique<CMParamFocusRequest>(); }),
        Sent("CMParameterPageFocusRequest",
             [] { return make_unique<CMParameterPageFocusRequest>(); }),
        Sent("CMPatchHeaderRequest", [] { return make_unique<CMPatchHeaderRequest>(); }),
        Sent("CMPatchNameRequest", [] { return make_unique<CMPatchNameRequest>(); }),
        Sent("CMSendCtrlSnap", [] { return make_unique<CMSendCtrlSnap>(); }),
        Sent("CMTextpadRequest", [] { return make_unique<CMTextpadRequest>(); }),
        Sent("CMCableRequest", [] { return make_unique<CMCableRequest>(kFXArea, 300); }),
        Sent("CMModuleCustomDataRequest",
             [] { return make_unique<CMModuleCustomDataRequest>(kVoiceArea); }),
        Sent("CMModuleNameRequest", [] { return make_unique<CMModuleNameRequest>(kFXArea, 12); }),
        Sent("CMModuleParamRequest", [] { return make_unique<CMModuleParamRequest>(kFXArea, 13); }),
        Sent("CMModuleRequest", [] { return make_unique<CMModuleRequest>(kFXArea); }),
        Sent("CMPatchLoadRequest", [] { return make_unique<CMPatchLoadRequest>(kVoiceArea); }),
        Sent("CMCableConnect",
             []
             {
                 // The two connectors differ in both numbers and in the flag, so exchanging the
                 // ends of the cable changes the bytes.
                 return make_unique<CMCableConnect>(
                     kVoiceArea, CConnector(1, 2, true), CConnector(3, 4, false),
                     NSFile_V11::kCableColor2, CMCableABC::kSingleEdit);
             }),
        Sent("CMCableConnect part of a dump",
             []
             {
                 // Same class with kPartOfDump in place of kSingleEdit, to pin how that choice
                 // shows in the written form.
                 return make_unique<CMCableConnect>(
                     kFXArea, CConnector(5, 0, false), CConnector(6, 1, false),
                     NSFile_V11::kCableColor0, CMCableABC::kPartOfDump);
             }),
        Sent("CMCableDelete",
             []
             {
                 return make_unique<CMCableDelete>(kVoiceArea, CConnector(7, 3, true),
                                                   CConnector(8, 0, false),
                                                   CMCableABC::kSingleEdit);
             }),
        Sent("CMCableRecolor",
             []
             {
                 return make_unique<CMCableRecolor>(kFXArea, CConnector(9, 1, true),
                                                    CConnector(10, 2, false),
                                                    NSFile_V11::kCableColor2);
             }),
        Sent("CMCustomData",
             []
             {
                 // 0x81 has its top bit set, so a path that keeps seven bits or treats the byte as
                 // signed would show. CMModuleCustomDataDump further down uses the same two bytes.
                 NSFile_V7::CCustomData data;
                 data.WriteCustomData(0x81);
                 data.WriteCustomData(0x02);
                 return make_unique<CMCustomData>(kFXArea, 21, data);
             }),
        Sent("CMDSPPartChange", [] { return make_unique<CMDSPPartChange>(kVoiceArea, 22, 1, 3); }),
        Sent("CMModuleABCode",
             [] { return make_unique<CMModuleABCode>(kFXArea, 23, NSFile_V11::kAudioRate); }),
        Sent("CMModuleDelete", [] { return make_unique<CMModuleDelete>(kVoiceArea, 24); }),
        Sent("CMModuleMove",
             []
             {
                 auto move = make_unique<CMModuleMove>(kFXArea, 25);
                 // The constructor takes no position, so it is given here, before the molecule is
                 // returned and written. 3 and 7 differ, which makes exchanged coordinates
                 // visible.
                 move->Offset(3, 7);
                 return move;
             }),
        Sent("CMModuleName",
             [] { return make_unique<CMModuleName>(kVoiceArea, 26, "Filter one"); }),
        Sent("CMModuleRecolor",
             [] {
                 // The colour is given by number through a cast, so the row pins the number itself
                 // and not the spelling of an enumerator.
                 return make_unique<CMModuleRecolor>(kFXArea, 27,
                                                     static_cast<NSFile_V11::EModuleColor>(5));
             }),
        Sent("CMMutaLock", [] { return make_unique<CMMutaLock>(kFXArea, 28, true); }),
        Sent(
            "CMCtrlAssign", [] { return make_unique<CMCtrlAssign>(kFXArea, 30, 4, 74); },
            ERead::kFactory),
        Sent(
            "CMCtrlDeassign", [] { return make_unique<CMCtrlDeassign>(75); }, ERead::kFactory),
        Sent(
            "CMKnobAssign",
            [] {
                return make_unique<CMKnobAssign>(kVoiceArea, 31, NSFile_V11::kAssignLED, 6,
                                                 TKnob(40));
            },
            ERead::kFactory),
        Sent(
            "CMKnobDeassign", [] { return make_unique<CMKnobDeassign>(TKnob(41)); },
            ERead::kFactory),
        Sent(
            "CMMorphChange",
            [] {
                // Carries a negative amount with the flag true and names area, module and
                // parameter one by one. The next row covers the other constructor, a positive
                // amount and the flag false.
                return make_unique<CMMorphChange>(2, kFXArea, 32, 5, CMMorphChange::TMorphGroup(3),
                                                  -20, true);
            },
            ERead::kFactory),
        Sent(
            "CMMorphChange ordinary",
            [] {
                // Written with false as the last argument and read into an object also constructed
                // with false, not through the factory as in the row above. The constructor needs
                // that argument, so Fresh cannot be used.
                return make_unique<CMMorphChange>(7, kSpec, CMMorphChange::TMorphGroup(0), 15,
                                                  false);
            },
            ERead::kDirect, [] { return make_unique<CMMorphChange>(false); }),
        Sent(
            "CMParamChange", [] { return make_unique<CMParamChange>(kVoiceArea, 33, 8, 100, 4); },
            ERead::kFactory),
        Sent(
            "CMParamFocusDump", [] { return make_unique<CMParamFocusDump>(kFXArea, 34, 9); },
            ERead::kFactory),
        Sent(
            "CMParamSettingCopy", [] { return make_unique<CMParamSettingCopy>(1, 6); },
            ERead::kFactory),
        Sent(
            "CMParamSettingFocus", [] { return make_unique<CMParamSettingFocus>(5); },
            ERead::kFactory),
        Sent(
            "CMParameterPageFocus", [] { return make_unique<CMParameterPageFocus>(11); },
            ERead::kFactory),
        Sent(
            "CMPatchNameDump", [] { return make_unique<CMPatchNameDump>("Warm pad"); },
            ERead::kFactory),
        Sent(
            "CMPatchHeaderDump",
            []
            {
                NSFile_V11::CPatchHeaderData_11 header;
                header.SetVoiceCount(5);
                // A negative shift, so the pinned bytes also show how the header stores a value
                // below zero.
                header.SetOctaveShift(-1);
                header.SetCategory(static_cast<NSFile_V11::ECategory>(3));
                return make_unique<CMPatchHeaderDump>(header);
            },
            ERead::kFactory),
        Sent(
            "CMModuleDump",
            []
            {
                auto dump = make_unique<CMModuleDump>(kFXArea);
                // A dump with a single item is enough to pin both what surrounds the items and the
                // form of one item. The numbers 38, 1, 2, 3 and 4 are all different, so no two of
                // them can trade places unnoticed.
                dump->PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
                    38, 1, 2, 3, static_cast<NSFile_V11::EModuleColor>(4), NSFile_V11::kAudioRate,
                    {1}));
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMCableDump",
            []
            {
                auto dump = make_unique<CMCableDump>(kVoiceArea);
                // The connectors differ in both numbers and in the flag, as in the CMCableConnect
                // row, but here the cable is an item within a dump.
                dump->PushBack(NSFile_V11::CCableSegmentSpec(
                    CConnector(1, 0, true), CConnector(2, 1, false), NSFile_V11::kCableColor2));
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMModuleParamDump",
            []
            {
                auto dump = make_unique<CMModuleParamDump>(kVoiceArea);
                // The module and the two settings are added before the value is set, because the
                // value refers to them. With two settings the row also pins how settings follow
                // each other, which one alone could not show.
                dump->AddModule(1, 3);
                dump->AddParamSetting(0);
                dump->AddParamSetting(1);
                dump->SetParamValue(1, 1, 2, 100);
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMModuleNameDump",
            []
            {
                auto dump = make_unique<CMModuleNameDump>(kFXArea);
                dump->AddName(1, "Osc");
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMModuleCustomDataDump",
            []
            {
                auto dump = make_unique<CMModuleCustomDataDump>(kVoiceArea);
                // This dump takes the custom data as a unique_ptr, so it has to be filled before
                // std::move hands it over; afterwards `data` is null and must not be used.
                // CMCustomData above is given a plain object instead.
                auto data = std::make_unique<NSFile_V7::CCustomData>();
                data->WriteCustomData(0x81);
                data->WriteCustomData(0x02);
                dump->AddCustomData(4, std::move(data));
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMKnobMapDump",
            []
            {
                auto dump = make_unique<CMKnobMapDump>();
                // The target is made from kSpec alone, without the slot that the performance knob
                // map gives.
                dump->AddKnob(CBarbTargetSpec(kSpec), TKnob(5));
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMCtrlMapDump",
            []
            {
                auto dump = make_unique<CMCtrlMapDump>();
                dump->AddCtrl(kSpec, 7);
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMMorphMapDump",
            []
            {
                auto dump = make_unique<CMMorphMapDump>();
                // The setting has to exist before AddMorph names it with its first argument, 0.
                // The amount of -10 is negative, so its sign is pinned too.
                dump->AddParamSetting(0);
                dump->AddMorph(0, kSpec, NSFile_V11::CMorphMapData_11::TMorphGroup(2), -10);
                return dump;
            },
            ERead::kFactory),
        Sent(
            "CMCurrentNotesDump",
            []
            {
                NSFile_V11::CCurrentVoiceData_11 notes;
                // Starts from an emptied object, so the bytes depend on the two voices added next
                // and not on what the constructor left.
                notes.Clear();
                // The two areas get different voices, so writing one area's voice in the place of
                // the other changes the bytes.
                notes.AddVoice(kFXArea, NSFile_V1::CVoice(64, 0, 0));
                notes.AddVoice(kVoiceArea, NSFile_V1::CVoice(60, 100, 0));
                return make_unique<CMCurrentNotesDump>(notes);
            },
            ERead::kFactory),
        Sent(
            "CMNotePadDump",
            [] { return make_unique<CMNotePadDump>(NSFile_V11::CTextpadData_11("Hello\rpad")); },
            ERead::kFactory),
        Received("CMBarbMapChangeNotify", {0x74},
                 [](const CMolecule&) { return std::string("notice"); }),
        Received("CMModuleNew",
                 {0x30, 38, 0x01, 0x05, 0x02, 0x03, 0x06, 0x01, 0x01, 0x02, 'O', 's', 'c', 0x00},
                 [](const CMolecule& m)
                 {
                     const auto& n = dynamic_cast<const CMModuleNew&>(m);
                     std::string text = Fields({{"type", n.GetType()},
                                                {"context", long(n.GetContext())},
                                                {"id", n.GetModuleId()},
                                                {"column", n.GetColumn()},
                                                {"row", n.GetRow()},
                                                {"color", long(n.GetColor())},
                                                {"rate", long(n.GetBandWidth())},
                                                {"locked", n.IsLocked()}});
                     // One " part=" for each selector and none for an empty list, so a selector of
                     // 2 gives " part=2". std::to_string makes a number of the unsigned char;
                     // appending it directly would add a character.
                     for (const unsigned char s : n.GetPartSelectors())
                         text += " part=" + std::to_string(s);
                     // The name comes last because it is free text: whatever it contains, the
                     // fields before it stay readable.
                     return text + " name=" + n.GetName();
                 }),
        Received("CMPatchLoad", {0x72, 0x01, 0x01, 0x02, 0x00, 0x03, 0x04, 0x00, 0x05, 0x00,
                                 0x06, 0x00, 0x07, 0x00, 0x08, 0x00, 0x09, 0x00, 0x0A, 0x00,
                                 0x0B, 0x00, 0x0C, 0x01, 0x02, 0x03, 0x04, 0x00, 0x0D},
                 [](const CMolecule& m)
                 {
                     const auto& p = dynamic_cast<const CMPatchLoad&>(m);
                     const SModuleResourceSpec& r = p.GetResources();
                     // All thirteen members of the resources are printed with the context. The
                     // bytes above mostly count upward, so two members read in each other's place
                     // show as exchanged numbers.
                     return Fields({{"context", long(p.GetContext())},
                                    {"a", r.aCycles},
                                    {"b", r.bCycles},
                                    {"zp", r.zeroPage},
                                    {"further", r.further},
                                    {"ax", r.aX},
                                    {"ay", r.aY},
                                    {"ap", r.aP},
                                    {"bx", r.bX},
                                    {"by", r.bY},
                                    {"bp", r.bP},
                                    {"ram", long(r.ram)},
                                    {"q", long(r.q)},
                                    {"r", long(r.r)}});
                 }),
    };
}

// Builds the rows anew on each call, so the tests share no molecules and can run alone or in any
// order. The order of the rows is also the order of the lines that WriteFixture writes.
std::vector<SRow> AllRows()
{
    std::vector<SRow> rows;
    // A new family function has to be added to this list, otherwise its rows are not run. The
    // vector that family() returns lives until the inner loop ends, so its rows can be moved out
    // instead of copied.
    for (auto family : {FlashRows, SynthRows, PerformanceRows, PatchRows})
        for (SRow& row : family())
            rows.push_back(std::move(row));
    return rows;
}

// The molecule read from the bytes, and the bytes taken.
std::unique_ptr<CMolecule> ReadInto(std::unique_ptr<CMolecule> molecule, const TBytes& bytes,
                                    std::uint32_t& used)
{
    // A copy of just these bytes gives the stream a writable pointer, which the const input
    // cannot, and puts the end of the allocation right behind the message, where an address
    // sanitizer build can catch a read past the end. It is declared before the stream, so it
    // outlives it; the molecule must not keep pointers into it.
    TBytes exact(bytes);
    CMIDIInStream stream(static_cast<std::uint32_t>(exact.size()), exact.data());
    molecule->ReadStream(stream);
    // Taken after the read and before the stream goes away. Callers compare it with the full
    // length, so a molecule that stops early is noticed even when its fields look right.
    used = stream.GetUsedBytes();
    return molecule;
}

// What the row pins: the written bytes (and the kind of message), or the
// received bytes and what the molecule tells of them.
std::string Vector(const SRow& row)
{
    // A received-only row goes from its input bytes through the factory to a description; any
    // other row is made, written and turned into hex.
    if (!row.make)
    {
        static const CMoleculeFactory factory;
        // Only the first byte is looked at here; ReadInto then passes the whole message, that byte
        // included.
        std::unique_ptr<CMolecule> molecule = factory.CreateMoleculeFromID(row.input.at(0));
        // EXPECT and an explicit return are used because the ASSERT macros of GoogleTest return
        // without a value and do not compile in a function that returns a string.
        EXPECT_NE(molecule, nullptr) << row.name;
        if (molecule == nullptr)
            return {};
        std::uint32_t used = 0;
        molecule = ReadInto(std::move(molecule), row.input, used);
        // The count includes the first byte, so {0x75} must report 1. A byte left over means the
        // class reads a shorter form than the row gives.
        EXPECT_EQ(used, row.input.size()) << row.name;
        // For the row CMBarbMapChangeNotify with its one byte 0x74 the result is "74 -> notice".
        return Hex(row.input) + " -> " + row.describe(*molecule);
    }
    const SWritten written = Write(*row.make(), 8192);
    // The type and usage follow the bytes in brackets, so a message that changes its kind fails
    // the comparison even when its bytes stay the same.
    return Hex(written.bytes) + " (" + std::to_string(written.type) + "," +
           std::to_string(written.usage) + ")";
}

// A file that cannot be opened gives an empty map, which the size check in the test then reports.
std::map<std::string, std::string> ReadFixture()
{
    std::map<std::string, std::string> vectors;
    std::ifstream file(kFixture);
    std::string line;
    while (std::getline(file, line))
    {
        // This must come before the split: the heading that WriteFixture puts into the file
        // contains ": " itself and would otherwise become entries and upset the count.
        if (line.empty() || line[0] == '#')
            continue;
        // Splits at the first ": ". In "CMBarbMapChangeNotify: 74 -> notice" it is found at 21, so
        // the key is the first 21 characters and the value starts at 23. A later ": " stays in the
        // value; a repeated name replaces the earlier line.
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos)
            vectors[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return vectors;
}

// Opening the stream empties the old file, and the new lines come from the same Vector that the
// comparison uses, so a fixture written here matches the code it was written with, right or wrong.
// That is why only its diff tells whether a change was meant.
void WriteFixture(const std::vector<SRow>& rows)
{
    std::ofstream file(kFixture);
    file << "# The bytes of every molecule class: `name: hex bytes (type,usage)` for a\n"
            "# written molecule, `name: hex bytes -> fields` for a received-only one.\n"
            "# Made by tests/messages/MoleculeFieldsTest.cpp; to regenerate after an\n"
            "# intended change of a wire form run its test with\n"
            "# Q5_WRITE_MOLECULE_VECTORS=1 and review the diff.\n";
    // One line for each row, so neither a name nor a description may contain a line break; the
    // reader would take the rest for a line of its own.
    for (const SRow& row : rows)
        file << row.name << ": " << Vector(row) << "\n";
}
} // namespace

// Compares both ways: the size check together with the lookup of each name makes rows and fixture
// lines match one to one. It says nothing about whether written bytes can be read back; the next
// test does that.
TEST(MoleculeFields, EveryMoleculeWritesItsPinnedBytes)
{
    const std::vector<SRow> rows = AllRows();
    const char* writing = std::getenv("Q5_WRITE_MOLECULE_VECTORS");
    // The null check has to come first, as a std::string must not be made from a null pointer.
    // Just the value "1" switches to writing; "0", "true" or an empty value still compare.
    if (writing != nullptr && std::string(writing) == "1")
    {
        WriteFixture(rows);
        // GTEST_SKIP returns from the test, so the fresh file is not compared with itself, and the
        // run shows as skipped and not as passed.
        GTEST_SKIP() << "wrote " << kFixture;
    }
    const std::map<std::string, std::string> vectors = ReadFixture();
    // Catches a line whose row was removed, which the loop below would not see, and two rows of
    // the same name, which collapse into one map entry and leave the map one short.
    ASSERT_EQ(vectors.size(), rows.size()) << "one fixture line per row";
    for (const SRow& row : rows)
    {
        const auto found = vectors.find(row.name);
        // Stops the test at the first missing name, since `found` could not be dereferenced below.
        ASSERT_NE(found, vectors.end()) << row.name;
        // Goes on after a difference, so one run lists all the rows that changed.
        EXPECT_EQ(Vector(row), found->second) << row.name;
    }
}

// Works without the fixture: the first written bytes are the reference for the second. A field
// that the class neither writes nor reads goes unseen, but one that is written and not read back
// shows as soon as its value differs from that of a fresh molecule.
TEST(MoleculeFields, WrittenBytesReadBackAndWriteTheSame)
{
    static const CMoleculeFactory factory;
    // Counted so that the test cannot pass by skipping everything, for instance when rows lose
    // their ERead argument and fall back to kNone.
    int roundTrips = 0;
    for (const SRow& row : AllRows())
    {
        // Passes over received-only rows, which have nothing to write, and write-only rows, which
        // have no way back.
        if (!row.make || row.read == ERead::kNone)
            continue;
        const SWritten first = Write(*row.make(), 8192);
        // The factory sees nothing but the first written byte, so a class that writes a first byte
        // the factory knows for another class, or not at all, fails here or in the checks below.
        std::unique_ptr<CMolecule> fresh = row.read == ERead::kFactory
                                               ? factory.CreateMoleculeFromID(first.bytes.at(0))
                                               : row.fresh();
        ASSERT_NE(fresh, nullptr) << row.name;
        std::uint32_t used = 0;
        fresh = ReadInto(std::move(fresh), first.bytes, used);
        // Checked apart from the bytes, because a molecule could leave the end of its message
        // unread and still write the same again from its constructed values.
        EXPECT_EQ(used, first.bytes.size()) << row.name;
        const SWritten again = Write(*fresh, 8192);
        EXPECT_EQ(again.bytes, first.bytes) << row.name;
        // Type and usage are not part of the bytes that were read, so the fresh molecule must
        // arrive at them on its own.
        EXPECT_EQ(again.type, first.type) << row.name;
        EXPECT_EQ(again.usage, first.usage) << row.name;
        ++roundTrips;
    }
    // The tables hold 44 rows that take this path, so up to three can go before this fails. Lower
    // the bound only when rows were removed on purpose.
    EXPECT_GT(roundTrips, 40);
}
