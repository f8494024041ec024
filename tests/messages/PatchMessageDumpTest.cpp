/*
 * Checks that the patch and performance dumps survive a trip through their byte form. One table
 * supplies, for each kind of dump, a function that builds it and a function that inspects what was
 * read back; two tests walk the whole table, one through the message form and one through the bit
 * stream used for documents. The remaining tests cover default contexts, a context value out of
 * range, a count larger than the body, and the one-byte notices of a changed knob map. A new kind
 * of dump needs only a new table entry to go through both round trips.
 */
#include "messages/patch/CMBarbMapChangeNotify.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDump.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphMapDump.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMPatchHeaderDump.h"
#include "messages/performance/CMPerfBarbMapChangeNotify.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

using namespace MessageTest;
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::TKnob;
using NSFile_V7::CParamSpec;

namespace
{
// One dump: how it is made and what must come back from its bytes.
struct SDumpCase
{
    // Added to the failure messages, since the tests loop over the table and a line number alone
    // would not tell which dump failed.
    std::string name;
    // Builds a fresh dump on each call, so no test sees an object that another one has already
    // written.
    std::function<std::unique_ptr<CMolecule>()> make;
    // Gets the molecule that was read back, not the one that was built. A failing ASSERT inside it
    // leaves only this function; the calling test goes on with its next step.
    std::function<void(const std::unique_ptr<CMolecule>&)> check;
};

// Module 1, parameter 2 in the voice area: the one target shared by the knob, controller and morph
// cases, both when they build and when they look up.
const CParamSpec kSpec(NSFile_V7::kVoiceArea, 1, 2);

// Returns a new table on each call. The functions in it capture nothing, so they stay usable for
// as long as the caller keeps the table.
std::vector<SDumpCase> DumpCases()
{
    using std::make_unique;
    return {
        {"patch header",
         []
         {
             NSFile_V11::CPatchHeaderData_11 header;
             header.SetVoiceCount(5);
             // A negative shift shows that the sign survives the byte form; read back as unsigned
             // it would not equal -1.
             header.SetOctaveShift(-1);
             header.SetCategory(static_cast<NSFile_V11::ECategory>(3));
             return make_unique<CMPatchHeaderDump>(header);
         },
         [](const auto& m)
         {
             const auto& header = As<CMPatchHeaderDump>(m);
             EXPECT_EQ(header.GetVoiceCount(), 5);
             EXPECT_EQ(header.GetOctaveShift(), -1);
             EXPECT_EQ(header.GetCategory(), 3);
         }},
        {"module list",
         []
         {
             auto dump = make_unique<CMModuleDump>(NSFile_V7::kFXArea);
             // Type 38, id 1, column 2 and row 3 all differ, so a swap of two fields between
             // writer and reader fails the check. The trailing list holds a single part selector
             // with the value 1.
             dump->PushBack(NSFile_V11::CModuleData_11::CModuleDumpItem(
                 38, 1, 2, 3, static_cast<NSFile_V11::EModuleColor>(4), NSFile_V11::kAudioRate,
                 {1}));
             return dump;
         },
         [](const auto& m)
         {
             const auto& dump = As<CMModuleDump>(m);
             EXPECT_EQ(dump.GetContext(), NSFile_V7::kFXArea);
             ASSERT_EQ(dump.GetNumberOfModules(), 1u);
             const auto& item = *NSFile_V11::CModuleData_11::CConstIterator(dump);
             EXPECT_EQ(item.fType, 38);
             EXPECT_EQ(item.fId, 1);
             EXPECT_EQ(item.fColumn, 2);
             EXPECT_EQ(item.fRow, 3);
             EXPECT_EQ(item.fBandWidth, NSFile_V11::kAudioRate);
             EXPECT_EQ(item.fPartSelectors, std::vector<std::uint8_t>{1});
         }},
        {"cable list",
         []
         {
             auto dump = make_unique<CMCableDump>(NSFile_V7::kVoiceArea);
             // The ends differ in module, index and direction, so the check notices if they come
             // back exchanged or if the output flag is lost.
             dump->PushBack(NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                                          NSFile_V7::CConnector(2, 1, false),
                                                          NSFile_V11::kCableColor2));
             return dump;
         },
         [](const auto& m)
         {
             const auto& dump = As<CMCableDump>(m);
             ASSERT_EQ(dump.GetNumberOfCables(), 1u);
             const auto& cable = *NSFile_V11::CCableData_11::CConstIterator(dump);
             EXPECT_EQ(cable.fColor, NSFile_V11::kCableColor2);
             EXPECT_EQ(cable.fEndA, NSFile_V7::CConnector(1, 0, true));
             EXPECT_EQ(cable.fEndB, NSFile_V7::CConnector(2, 1, false));
         }},
        {"parameter values",
         []
         {
             auto dump = make_unique<CMModuleParamDump>(NSFile_V7::kVoiceArea);
             // Module 1 has three parameters and there are settings 0 and 1, so the value of 100
             // set below goes to the last parameter, index 2. Module and settings are in place
             // before the value is set.
             dump->AddModule(1, 3);
             dump->AddParamSetting(0);
             dump->AddParamSetting(1);
             dump->SetParamValue(1, 1, 2, 100);
             return dump;
         },
         [](const auto& m)
         {
             const auto& dump = As<CMModuleParamDump>(m);
             EXPECT_EQ(dump.GetNumberOfModules(), 1);
             EXPECT_EQ(dump.GetNumberOfParamSettings(), 2);
             EXPECT_EQ(dump.GetParamValue(1, 1, 2), 100);
         }},
        {"module names",
         []
         {
             auto dump = make_unique<CMModuleNameDump>(NSFile_V7::kFXArea);
             dump->AddName(1, "Osc");
             return dump;
         },
         [](const auto& m)
         {
             const NSFile_V11::CModuleNameData_11::CIterator it(As<CMModuleNameDump>(m));
             // Stops the check here if no name came back, since the lines below read the entry at
             // the iterator.
             ASSERT_FALSE(it.IsAtEnd());
             EXPECT_EQ(it.GetModuleID(), 1);
             EXPECT_EQ(it.GetModuleName(), "Osc");
         }},
        {"module custom data",
         []
         {
             auto dump = make_unique<CMModuleCustomDataDump>(NSFile_V7::kVoiceArea);
             auto data = std::make_unique<NSFile_V7::CCustomData>();
             // A byte with its top bit set shows that custom data keeps all eight bits and is not
             // cut to seven: 0x81 must not come back as 0x01.
             data->WriteCustomData(0x81);
             data->WriteCustomData(0x02);
             // The move gives up the pointer, so data must not be used after this call.
             dump->AddCustomData(4, std::move(data));
             return dump;
         },
         [](const auto& m)
         {
             const NSFile_V11::CModuleCustomData_11::CIterator it(As<CMModuleCustomDataDump>(m));
             ASSERT_FALSE(it.IsAtEnd());
             EXPECT_EQ(it.GetModuleID(), 4);
             EXPECT_EQ(it.GetCustomData().GetData(), (std::vector<unsigned char>{0x81, 0x02}));
         }},
        {"knob map",
         []
         {
             auto dump = make_unique<CMKnobMapDump>();
             // Stored under a target but looked up by the bare parameter in the check, which
             // therefore also covers the way from a parameter to its target.
             dump->AddKnob(CBarbTargetSpec(kSpec), TKnob(5));
             return dump;
         },
         [](const auto& m)
         {
             TKnob knob;
             EXPECT_TRUE(As<CMKnobMapDump>(m).FindKnobFromParam(kSpec, knob));
             EXPECT_EQ(knob, TKnob(5));
         }},
        {"global knob map, copied from a map",
         []
         {
             NSFile_V11::CKnobMapData_11 map(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
             // In the global map a target names a slot as well as a parameter. The check looks it
             // up with the same slot 1, so a slot lost on the way would make the search fail.
             map.AddKnob(CBarbTargetSpec(CBarbTargetSpec::TSlot(1), kSpec), TKnob(119));
             return make_unique<CMPerformanceKnobMapDump>(map);
         },
         [](const auto& m)
         {
             const auto& dump = As<CMPerformanceKnobMapDump>(m);
             EXPECT_EQ(dump.GetMapType(), NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
             TKnob knob;
             EXPECT_TRUE(
                 dump.FindKnobFromTarget(CBarbTargetSpec(CBarbTargetSpec::TSlot(1), kSpec), knob));
             EXPECT_EQ(knob, TKnob(119));
         }},
        {"controller map",
         []
         {
             auto dump = make_unique<CMCtrlMapDump>();
             dump->AddCtrl(kSpec, 7);
             return dump;
         },
         [](const auto& m)
         {
             // Starts at a value other than the expected 7, so a lookup that reports success
             // without filling it in is still caught.
             unsigned char ctrl = 0;
             EXPECT_TRUE(As<CMCtrlMapDump>(m).FindCtrlFromParam(kSpec, ctrl));
             EXPECT_EQ(ctrl, 7);
         }},
        {"morph map",
         []
         {
             auto dump = make_unique<CMMorphMapDump>();
             // The morph below belongs to setting 0, so that setting is added first.
             dump->AddParamSetting(0);
             // The negative amount tests the sign, as the octave shift does in the patch header.
             dump->AddMorph(0, kSpec, NSFile_V11::CMorphMapData_11::TMorphGroup(2), -10);
             return dump;
         },
         [](const auto& m)
         {
             EXPECT_EQ(As<CMMorphMapDump>(m).GetMorphDelta(
                           0, kSpec, NSFile_V11::CMorphMapData_11::TMorphGroup(2)),
                       -10);
         }},
        {"current notes",
         []
         {
             NSFile_V11::CCurrentVoiceData_11 notes;
             // Empties the record so that the voices counted in the check are just those added
             // below. A dump built without notes reports one voice, as DefaultsAndContexts shows.
             notes.Clear();
             // This voice goes to the FX area and must not be counted with the other two: the
             // check expects 2 voice area entries, not 3.
             notes.AddVoice(NSFile_V7::kFXArea, NSFile_V1::CVoice(64, 0, 0));
             notes.AddVoice(NSFile_V7::kVoiceArea, NSFile_V1::CVoice(60, 100, 0));
             notes.AddVoice(NSFile_V7::kVoiceArea, NSFile_V1::CVoice(67, 90, 1));
             return make_unique<CMCurrentNotesDump>(notes);
         },
         [](const auto& m)
         {
             const auto& voices = As<CMCurrentNotesDump>(m).GetVoiceVoices();
             ASSERT_EQ(voices.size(), 2u);
             // Index 1 is the second voice added to the voice area, so this also checks that the
             // order is kept.
             EXPECT_EQ(voices[1].fNote, 67);
             EXPECT_EQ(voices[1].fVelocity1, 90);
         }},
        {"note text",
         [] { return make_unique<CMNotePadDump>(NSFile_V11::CTextpadData_11("Hello\rpad")); },
         [](const auto& m) { EXPECT_EQ(As<CMNotePadDump>(m).GetText(), "Hello\rpad"); }},
        {"performance header",
         []
         {
             NSFile_V11::CPerformanceHeader_11 header;
             header.SetPatchName(NSFile_V11::CPerformanceHeader_11::TSlot(1), "Pad");
             header.fMasterClockRate = 140;
             // The name goes to slot 1 and the enabling to slot 2, so the check cannot pass by
             // reading both from one slot.
             header.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(2), true);
             return make_unique<CMPerformanceHeaderDump>(header);
         },
         [](const auto& m)
         {
             const auto& header = As<CMPerformanceHeaderDump>(m);
             EXPECT_EQ(header.GetPatchName(NSFile_V11::CPerformanceHeader_11::TSlot(1)), "Pad");
             EXPECT_EQ(header.fMasterClockRate, 140);
             EXPECT_TRUE(header.IsSlotEnabled(NSFile_V11::CPerformanceHeader_11::TSlot(2)));
         }},
    };
}

// Writes the molecule through WriteStream, the path for documents, and returns just the bytes
// used. The dumps in the table have to fit in the 4096 bytes set aside here.
TBytes WrittenToBitStream(const CMolecule& molecule)
{
    TBytes buffer(4096);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    molecule.WriteStream(stream);
    // Cuts off the unused zero bytes; without this the result could not be compared with the
    // message form or read back to its exact end.
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}
} // namespace

// Takes each dump through the message form: write it, compare with the bit stream form, read it,
// inspect it, write it again, and last offer shortened copies that must be refused.
TEST(PatchMessageDump, EachDumpIsItsRecordsChunk)
{
    for (const SDumpCase& c : DumpCases())
    {
        const std::unique_ptr<CMolecule> dump = c.make();
        const SWritten written = Write(*dump);
        // The tag and the length word already take three bytes. As an ASSERT it ends the whole
        // test, so the remaining dumps are not tried after a failure here.
        ASSERT_GE(written.bytes.size(), 3u) << c.name;
        EXPECT_FALSE(written.initialized) << c.name;
        EXPECT_EQ(written.type, CMolecule::kOrdinary) << c.name;
        EXPECT_EQ(written.usage, CMolecule::kMSBUsed) << c.name;
        EXPECT_EQ(WrittenToBitStream(*dump), written.bytes) << c.name << ": the document form";

        const std::unique_ptr<CMolecule> read = ReadWhole(written.bytes);
        // The lines below dereference the molecule, so a null result has to stop the test.
        ASSERT_NE(read, nullptr) << c.name;
        EXPECT_EQ(read->GetDestination(), CMolecule::kDestinationNone) << c.name;
        c.check(read);
        // The check looks at chosen fields only. Writing the molecule again and comparing every
        // byte also catches a written field that the reader dropped or changed.
        EXPECT_EQ(Write(*read).bytes, written.bytes) << c.name << ": written again";
        ExpectRefusedAtEveryCut(c.name, written.bytes, true);
    }
}

// Reads the bit stream form directly with ReadStream instead of through the message reader, and
// requires the dump to use up exactly the bytes it wrote.
TEST(PatchMessageDump, TheDocumentFormReadsBack)
{
    for (const SDumpCase& c : DumpCases())
    {
        TBytes bytes = WrittenToBitStream(*c.make());
        // Built on the first pass and kept for the later ones, although it is declared inside the
        // loop.
        static const CMoleculeFactory factory;
        // The first byte is the tag, and it picks the class to build. It is only looked at here:
        // the stream below starts again at byte 0, so ReadStream consumes the tag itself.
        const std::unique_ptr<CMolecule> read = factory.CreateMoleculeFromID(bytes[0]);
        ASSERT_NE(read, nullptr) << c.name;
        CBitStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
        read->ReadStream(stream);
        // Fewer bytes used would mean that the reader left something behind, which in a document
        // would put the next record out of step.
        EXPECT_EQ(stream.GetUsedBytes(), bytes.size()) << c.name;
        c.check(read);
    }
}

TEST(PatchMessageDump, DefaultsAndContexts)
{
    EXPECT_EQ(CMModuleDump().GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(CMCableDump(NSFile_V7::kFXArea).GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(CMModuleParamDump().GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(CMModuleNameDump(NSFile_V7::kPatchSettings).GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(CMModuleCustomDataDump().GetContext(), NSFile_V7::kVoiceArea);
    EXPECT_EQ(CMKnobMapDump().GetMapType(), NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    EXPECT_EQ(CMPerformanceKnobMapDump().GetMapType(), NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    EXPECT_EQ(CMNotePadDump().GetText(), "");
    // Without notes the dump still holds one voice for the voice area, not an empty list.
    EXPECT_EQ(CMCurrentNotesDump().GetVoiceVoices().size(), 1u);
    // A patch's map copied into a performance dump still writes the global tag.
    NSFile_V11::CKnobMapData_11 patchMap(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    patchMap.AddKnob(CBarbTargetSpec(kSpec), TKnob(3));
    // The map handed in is of the patch type, so the tag must come from the dump's class and not
    // from the map. Using at() makes an empty result throw instead of reading outside the vector.
    EXPECT_EQ(Write(CMPerformanceKnobMapDump(patchMap)).bytes.at(0), 0x5F);
}

TEST(PatchMessageDump, ContextClampsAreCountedAsTheRecordsDo)
{
    TBytes bytes = Write(CMModuleDump(NSFile_V7::kFXArea)).bytes;
    ASSERT_GE(bytes.size(), 4u);
    // Byte 3 follows the tag and the two length bytes, and its top two bits hold the context.
    // Setting both gives 3 whatever was there, one more than the patch settings, the context
    // expected after the clamp.
    bytes[3] |= 0xC0; // the two context bits: 3
    std::unique_ptr<CMolecule> read;
    // The molecule is declared outside the lambda so that it outlives the counted read and can be
    // inspected afterwards.
    EXPECT_EQ(ClampsCounted([&] { read = ReadWhole(bytes); }), 1u);
    EXPECT_EQ(As<CMModuleDump>(read).GetContext(), NSFile_V7::kPatchSettings);
}

TEST(PatchMessageDump, ACountBeyondTheMessageIsRefused)
{
    // A cable list whose count word claims more cables than the body holds.
    CMCableDump dump(NSFile_V7::kVoiceArea);
    dump.PushBack(NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(1, 0, true),
                                                NSFile_V7::CConnector(2, 1, false),
                                                NSFile_V11::kCableColor0));
    TBytes bytes = Write(dump).bytes;
    // After the tag, the length word and the context byte: the count word.
    ASSERT_EQ(bytes.at(5), 1);
    // Raises the high byte of the count word, whose low byte is 1 for the single cable, so the
    // word reads 0x1201. The length word stays as it was, so the message is complete and only the
    // count is wrong.
    bytes[4] = 0x12;
    EXPECT_EQ(ReadRefusal(bytes[0], bytes), ERefusal::kFileCorrupt);
}

TEST(PatchMessageDump, ChangeNotificationsAreTheirCommandByte)
{
    const std::unique_ptr<CMolecule> patch = ReadWhole({0x74});
    EXPECT_NE(dynamic_cast<const CMBarbMapChangeNotify*>(patch.get()), nullptr);
    const std::unique_ptr<CMolecule> performance = ReadWhole({0x75});
    // The cast gives null for a molecule of another class and for a null pointer alike, so one
    // check covers both.
    EXPECT_NE(dynamic_cast<const CMPerfBarbMapChangeNotify*>(performance.get()), nullptr);
    // The notices can be read but write nothing, so unlike the dumps they have no round trip to
    // compare.
    EXPECT_EQ(Write(*patch).bytes.size(), 0u) << "the editor never sends them";
    ExpectRefusedAtEveryCut("patch knob map changed", {0x74});
    ExpectRefusedAtEveryCut("global knob map changed", {0x75});
}
