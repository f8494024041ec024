/*
 * Checks how CFileReader_30 turns a text of bracketed sections into the records of a CPatchFile_7.
 * The fixture builders put a head and sections together, Read30 reads the text from memory, and
 * the records are then compared field by field. Texts that must be refused go through
 * ExpectCorrupt, while the free section functions run directly on a CFileManager2. The order of
 * the sections counts, because the reader looks for them forward only.
 */
#include "portable/File/CFileManager2.h"
#include "portable/File/CFileReader_30.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/File/File30Readers.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <memory>
#include <vector>

using namespace OlderFixtures;

namespace
{
std::unique_ptr<CFileData> Read30(const std::string& text)
{
    return CFileReader_30::CreateDataFromBytes(BytesOf(text));
}

// Casting to a reference makes a data object of another class throw std::bad_cast instead of
// yielding a null pointer. The result borrows from the pointer's object and must not outlive it.
const CPatchFile_7& As7(const std::unique_ptr<CFileData>& data)
{
    return dynamic_cast<const CPatchFile_7&>(*data);
}

void ExpectCorrupt(const std::string& text)
{
    ExpectFileError([&] { Read30(text); }, XFileBase::kCorrupt, "File Corrupt");
}

// A text positioned at its start, for the section functions.
std::unique_ptr<CFileManager2> TextOf(const std::string& text)
{
    auto manager = std::make_unique<CFileManager2>();
    manager->ReadFromBytes(BytesOf(text));
    return manager;
}

std::vector<unsigned> Voice(const NSFile_V1::CVoice& voice)
{
    return {voice.fNote, voice.fVelocity1, voice.fVelocity2};
}
} // namespace

// The two CustomDumps are the least a head needs after it: RefusedFiles shows that a text with one
// or none is corrupt.
TEST(Format30ReaderTest, TheMinimalFileHoldsTheHeaderAndEmptyRecords)
{
    CFixtureFolder folder;
    CFileReader_30 reader;
    const auto data = reader.CreateDataFile(
        folder.Write("minimal.txt", BytesOf(Format30Head() + Format30CustomDumps())));
    const CPatchFile_7& patch = As7(data);
    const NSFile_V7::CPatchHeaderData_7& header = patch.fPatchHeaderData;
    EXPECT_EQ(header.GetKBRangeMin(), 10);
    EXPECT_EQ(header.GetKBRangeMax(), 100);
    EXPECT_EQ(header.GetVelRangeMin(), 5);
    EXPECT_EQ(header.GetVelRangeMax(), 120);
    EXPECT_EQ(header.GetBendRange(), 7);
    EXPECT_EQ(header.GetPortamentoTime(), 33);
    EXPECT_EQ(header.GetPortamentoMode(), NSFile_V1::kPortamentoMode1);
    EXPECT_EQ(header.GetVoiceCount(), 6);
    EXPECT_EQ(header.GetSplitterPos(), 700);
    EXPECT_EQ(header.GetOctaveShift(), 1);
    EXPECT_FALSE(header.IsPolyVoiceRetrig());
    EXPECT_TRUE(header.IsMonoVoiceRetrig());
    EXPECT_FALSE(header.IsMorphGroupVisible(1));
    EXPECT_FALSE(header.IsMorphGroupVisible(7));
    EXPECT_TRUE(header.IsMorphGroupVisible(2));
    EXPECT_FALSE(header.IsCabelColorVisible(0));
    EXPECT_TRUE(header.IsCabelColorVisible(6));

    // Index 0 is the voice area and 1 the FX area. The context numbers in the text run the other
    // way: 1 means voice and 0 means FX.
    for (int area = 0; area < 2; ++area)
    {
        EXPECT_EQ(patch.fModuleData[area].GetNumberOfModules(), 0u);
        EXPECT_EQ(patch.fCableData[area].GetNumberOfCables(), 0u);
        EXPECT_EQ(patch.fModuleParamData[area].GetNumberOfModules(), 0u);
        EXPECT_EQ(patch.fModuleCustomData[area].GetNumberOfModules(), 0u);
        EXPECT_EQ(patch.fModuleNameData[area].GetNumberOfNames(), 0u);
    }
    EXPECT_EQ(Voice(patch.fCurrentNotesData.GetVoices(NSFile_V7::kFXArea).at(0)),
              (std::vector<unsigned>{64, 0, 0}));
    EXPECT_EQ(patch.fCurrentNotesData.GetVoices(NSFile_V7::kVoiceArea).size(), 1u);
    EXPECT_TRUE(patch.fMorphMapData.empty());
    EXPECT_TRUE(patch.fKnobMapData.empty());
    EXPECT_TRUE(patch.fCtrlMapData.empty());
    EXPECT_EQ(patch.fNotePadData.GetText(), "");
    EXPECT_EQ(reader.GetFileType(folder.Spec("minimal.txt")), CFileData::kFileTypePatch);
    ExpectFileError([&] { reader.CreateDataFile(folder.Spec("missing.txt")); },
                    XFileBase::kCannotUse, "Can't Open file");
}

// The sections stand in the order in which the reader looks for them; moving one could leave its
// record empty, as SectionsAreSoughtForwardOnly shows.
TEST(Format30ReaderTest, EachSectionIsReadIntoItsRecord)
{
    CClampCount clamps;
    const std::string text =
        Format30Head() + Format30Section("ModuleDump", {"1", "3 12 0 5", "4 7 1 2"}) +
        Format30Section("ModuleDump", {"0", "1 68 2 0"}) +
        Format30Section("CurrentNoteDump", {"60 100 90", "62 80 0", "64 70 1"}) +
        Format30Section("CableDump", {"1", "9 3 0 1 4 2 0", "-1 4 1 0 3 1 0"}) +
        Format30Section("CableDump", {"0", "2 1 0 1 1 1 0"}) +
        Format30Section("ParameterDump", {"1", "3 12 3 10 200 30", "4 7 -2"}) +
        Format30Section("ParameterDump", {"0", "1 68 2 90 1"}) +
        Format30Section("MorphMapDump", {"1 2 3 4 5 6 7 200", "1 3 2 7 -20", "0 1 0 0 300"}) +
        Format30Section("KeyboardAssignment", {"0 1 2 3 0 0 0 9"}) +
        Format30Section("KnobMapDump", {"1 3 2 119", "5 4 1 0"}) +
        Format30Section("CtrlMapDump", {"1 3 0 7", "3 4 0 8"}) +
        Format30Section("CustomDump", {"0", "1 2 250 7"}) +
        Format30Section("CustomDump", {"1", "3 3 1 2 3", "4 0"}) +
        Format30Section("NameDump", {"1", "3 Osc A", "4  Two blanks"}) +
        Format30Section("NameDump", {"0", "1 Delay"}) +
        Format30Section("Notes", {"First line", "", "   \tIndented", "[Dropped]", "Last"});
    const auto data = Read30(text);
    const CPatchFile_7& patch = As7(data);

    // A ModuleDump line gives the id before the type, while these vectors put the type first: "3
    // 12 0 5" is id 3, type 12, column 0, row 5.
    std::vector<std::vector<unsigned>> modules;
    NSFile_V7::CModuleData_7::CConstIterator module(patch.fModuleData[0]);
    for (; !module.IsAtEnd(); ++module)
    {
        modules.push_back({module->fType, module->fModuleId, module->fColumn, module->fRow});
    }
    EXPECT_EQ(modules, (std::vector<std::vector<unsigned>>{{12, 3, 0, 5}, {7, 4, 1, 2}}));
    EXPECT_EQ(NSFile_V7::CModuleData_7::CConstIterator(patch.fModuleData[1])->fType, 68);

    // The first CurrentNoteDump line is the FX area's voice and the lines after it belong to the
    // voice area, so 64 70 1 is the second entry there.
    EXPECT_EQ(Voice(patch.fCurrentNotesData.GetVoices(NSFile_V7::kFXArea).at(0)),
              (std::vector<unsigned>{60, 100, 90}));
    const auto& poly = patch.fCurrentNotesData.GetVoices(NSFile_V7::kVoiceArea);
    ASSERT_EQ(poly.size(), 2u);
    EXPECT_EQ(Voice(poly[1]), (std::vector<unsigned>{64, 70, 1}));

    // A cable line is a colour, then module, connector and flag for each end. In "9 3 0 1 4 2 0"
    // colour 9 is clamped to 6, end A is connector 0 of module 3 with the flag set, and end B is
    // connector 2 of module 4 without it.
    NSFile_V7::CCableData_7::CIterator cable(patch.fCableData[0]);
    EXPECT_EQ(cable->fColor, NSFile_V7::kCableColor6);
    EXPECT_EQ(cable->fEndA, NSFile_V7::CConnector(3, 0, true));
    EXPECT_EQ(cable->fEndB, NSFile_V7::CConnector(4, 2, false));
    ++cable;
    EXPECT_EQ(cable->fColor, NSFile_V7::kCableColor0);
    EXPECT_EQ(patch.fCableData[1].GetNumberOfCables(), 1u);

    // After id and type comes the count of values: "3 12 3 10 200 30" has three, and 200 is
    // clamped to 127. A negative count, as in "4 7 -2", keeps the module with no parameters and is
    // not counted as a clamp.
    NSFile_V7::CModuleParamData_7::CConstIterator params(patch.fModuleParamData[0]);
    EXPECT_EQ(params.GetModuleID(), 3);
    EXPECT_EQ(params.GetModuleType(), 12);
    ASSERT_EQ(params.GetParamCount(), 3u);
    EXPECT_EQ(params.GetParamValue(1), 127);
    ++params;
    EXPECT_EQ(params.GetModuleID(), 4);
    EXPECT_EQ(params.GetParamCount(), 0u);
    EXPECT_EQ(
        NSFile_V7::CModuleParamData_7::CConstIterator(patch.fModuleParamData[1]).GetParamValue(0),
        90);

    // The first MorphMapDump line holds the values of groups 0 to 7. A line after it is context,
    // module, parameter, group and amount. Amounts are not clamped but cut to a signed byte, so
    // 300 becomes 300 - 256 = 44.
    const NSFile_V7::CMorphMapData_7& morphs = patch.fMorphMapData;
    EXPECT_EQ(morphs.GetMorphValue(0), 1);
    EXPECT_EQ(morphs.GetMorphValue(7), 127);
    ASSERT_EQ(morphs.size(), 2u);
    EXPECT_EQ(morphs.at(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 3, 2)),
              (NSFile_V7::CMorphSpec{7, -20}));
    EXPECT_EQ(morphs.at(NSFile_V7::CParamSpec(NSFile_V7::kFXArea, 1, 0)),
              (NSFile_V7::CMorphSpec{0, 44}));
    EXPECT_EQ(morphs.GetKeybAssignFromGroup(2), NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_EQ(morphs.GetKeybAssignFromGroup(3), NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_EQ(morphs.GetKeybAssignFromGroup(7), NSFile_V7::kKeyboardMorphAssign2);

    // The lookup runs from the parameter to the knob and hands the knob back through its second
    // argument. Context 5 on the second map line is clamped to kPatchSettings, as context 3 is for
    // the controllers below.
    unsigned char knob = 0;
    EXPECT_TRUE(patch.fKnobMapData.FindKnobFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 3, 2), knob));
    EXPECT_EQ(knob, 119);
    EXPECT_TRUE(patch.fKnobMapData.FindKnobFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, 4, 1), knob));
    unsigned char controller = 0;
    EXPECT_TRUE(patch.fCtrlMapData.FindCtrlFromParam(
        NSFile_V7::CParamSpec(NSFile_V7::kPatchSettings, 4, 0), controller));
    EXPECT_EQ(controller, 8);

    // An entry with count 0, such as "4 0", adds no module. The FX dump comes first in the text,
    // so the area is chosen by the context line and not by position; its byte 250 shows that these
    // bytes are not limited to 127.
    NSFile_V7::CModuleCustomData_7::CIterator voiceCustom(patch.fModuleCustomData[0]);
    EXPECT_EQ(voiceCustom.GetModuleID(), 3);
    EXPECT_EQ(voiceCustom.GetCustomData().GetData(), (std::vector<unsigned char>{1, 2, 3}));
    EXPECT_EQ(patch.fModuleCustomData[0].GetNumberOfModules(), 1u);
    EXPECT_EQ(NSFile_V7::CModuleCustomData_7::CIterator(patch.fModuleCustomData[1])
                  .GetCustomData()
                  .GetData(),
              (std::vector<unsigned char>{250, 7}));

    // One blank after the id ends the number and the rest is the name, so the second of two blanks
    // stays part of it.
    NSFile_V7::CModuleNameData_7::CIterator name(patch.fModuleNameData[0]);
    EXPECT_EQ(name.GetModuleName(), "Osc A");
    ++name;
    EXPECT_EQ(name.GetModuleName(), " Two blanks");
    EXPECT_EQ(*NSFile_V7::CModuleNameData_7::CIterator(patch.fModuleNameData[1]), "Delay");

    // The empty line and the line in brackets are left out, leading blanks and tabs are removed,
    // and each line kept ends in a carriage return.
    EXPECT_EQ(patch.fNotePadData.GetText(), "First line\rIndented\rLast\r");

    // Colours 9 and -1, parameter value 200, morph value 200, keyboard
    // assignments 3 and 9, contexts 5 and 3; the portamento mode 1 of the
    // header is not clamped.
    EXPECT_EQ(clamps.Clamps(), 8u);
}

// The octave shift is the number in the text less 2, so 0 gives -2 and 4 gives 2, both without a
// clamp. Portamento mode 2 is over the limit and comes back as 1.
TEST(Format30ReaderTest, HeaderLimits)
{
    struct SHeaderCase
    {
        const char* name;
        S30Header header;
        int octave;
        unsigned portamentoMode;
        std::uint32_t clamps;
    };
    S30Header low;
    low.octaveShift = 0;
    S30Header high;
    high.octaveShift = 4;
    high.portamentoMode = 2;
    const SHeaderCase cases[] = {{"octave 0", low, -2, 1, 0}, {"octave 4, mode 2", high, 2, 1, 1}};
    for (const SHeaderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CClampCount clamps;
        const auto data = Read30(Format30Head(c.header) + Format30CustomDumps());
        EXPECT_EQ(As7(data).fPatchHeaderData.GetOctaveShift(), c.octave);
        EXPECT_EQ(As7(data).fPatchHeaderData.GetPortamentoMode(), c.portamentoMode);
        EXPECT_EQ(clamps.Clamps(), c.clamps);
    }
}

// Texts about other sections carry both CustomDumps, so a missing one cannot be the cause of the
// refusal. Limits are tried one step over: knob 120 after 119, morph group 8 after 7. A count of 3
// with two numbers behind it is refused, and a negative count is refused in a CustomDump though a
// ParameterDump takes it.
TEST(Format30ReaderTest, RefusedFiles)
{
    const std::string head = Format30Head();
    const std::string voiceCustom = Format30Section("CustomDump", {"1"});
    const std::string fxCustom = Format30Section("CustomDump", {"0"});
    const std::pair<const char*, std::string> cases[] = {
        {"context 0 where the voice area is expected",
         head + Format30Section("ModuleDump", {"0", "1 2 0 0"}) + Format30CustomDumps()},
        {"cable context", head + Format30Section("CableDump", {"0"}) + Format30CustomDumps()},
        {"second area's context", head + Format30CustomDumps() +
                                      Format30Section("NameDump", {"1"}) +
                                      Format30Section("NameDump", {"1"})},
        {"knob 120", head + Format30Section("KnobMapDump", {"1 1 0 120"}) + Format30CustomDumps()},
        {"controller 120",
         head + Format30Section("CtrlMapDump", {"1 1 0 120"}) + Format30CustomDumps()},
        {"morph group 8", head + Format30Section("MorphMapDump", {"0 0 0 0 0 0 0 0", "1 1 0 8 5"}) +
                              Format30CustomDumps()},
        {"one CustomDump", head + voiceCustom},
        {"no CustomDump", head},
        {"two CustomDumps of one area", head + fxCustom + fxCustom},
        {"a CustomDump count beyond its bytes",
         head + Format30Section("CustomDump", {"1", "2 3 1 2"}) + fxCustom},
        {"a negative CustomDump count",
         head + Format30Section("CustomDump", {"1", "2 -1"}) + fxCustom},
        {"a ParameterDump count beyond its values",
         head + Format30Section("ParameterDump", {"1", "1 68 3 1 2"}) + Format30CustomDumps()},
        {"a number that cannot be read before the CustomDumps",
         head + Format30Section("ModuleDump", {"1", "1 x 0 0"}) + Format30CustomDumps()},
        {"no header line", "Name=x\r\n" + Format30CustomDumps()},
    };
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        ExpectCorrupt(text);
    }
    // The CustomDumps may come in either order. The temporary data object lives until the end of
    // this statement, so the reference from As7 is still good.
    EXPECT_EQ(As7(Read30(head + fxCustom + voiceCustom)).fModuleCustomData[0].GetContext(),
              NSFile_V7::kVoiceArea);
}

TEST(Format30ReaderTest, SectionsAreSoughtForwardOnly)
{
    // The knob map before the morph map is passed over by the morph map's
    // search and not found afterwards.
    const auto data =
        Read30(Format30Head() + Format30Section("KnobMapDump", {"1 1 0 3"}) +
               Format30Section("MorphMapDump", {"0 0 0 0 0 0 0 0"}) + Format30CustomDumps());
    EXPECT_TRUE(As7(data).fKnobMapData.empty());

    // A number that cannot be read after the CustomDumps leaves the rest
    // empty.
    const auto failed =
        Read30(Format30Head() + Format30CustomDumps() +
               Format30Section("NameDump", {"1", "x Name"}) + Format30Section("Notes", {"text"}));
    EXPECT_EQ(As7(failed).fModuleNameData[0].GetNumberOfNames(), 0u);
    EXPECT_EQ(As7(failed).fNotePadData.GetText(), "");
}

// A section function that does not find its marker returns without an error and leaves the record
// as it was.
TEST(Format30ReaderTest, SectionFunctionsLeaveAbsentSectionsAlone)
{
    const auto text = TextOf(Lines({"[Other]", "1 2 3 4", "[/Other]"}));
    NSFile_V7::CModuleData_7 modules(NSFile_V7::kVoiceArea);
    ReadModuleDump30(*text, modules, NSFile_V7::kVoiceArea);
    NSFile_V1::CNotePadData notes;
    notes.AddLine("kept");
    ReadNotes30(*text, notes);
    EXPECT_EQ(modules.GetNumberOfModules(), 0u);
    EXPECT_EQ(notes.GetText(), "kept\r");

    // No context line is read here: the first line is already an entry, module 5 with two bytes, 8
    // and 9.
    const auto custom = TextOf(Lines({"[CustomDump]", "5 2 8 9", "[/CustomDump]"}));
    NSFile_V7::CModuleCustomData_7 record(NSFile_V7::kFXArea);
    ReadSingleDataMapDump30(*custom, record);
    EXPECT_EQ(record.GetNumberOfModules(), 1u);
}
