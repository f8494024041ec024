/*
 * Tests reading and writing of the patch documents of versions 1 to 7 against bodies built byte by
 * byte. ExpectVersion1Body does this for versions 1 to 6, which share one fixture: it reads the
 * bytes, checks the fields and writes them back. Version 7 has its own fixture. Further tests
 * cover the map order of version 3, the note pad that version 7 does not write, and bodies that
 * must be refused with a given text.
 */
#include "portable/File/CFileByteStream.h"
#include "portable/File/CPatchFileOlder.h"
#include "portable/Utility/XMStreamOverflow.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <functional>
#include <memory>

using namespace OlderFixtures;

namespace
{
// What every version-1 fixture holds, read back.
void ExpectV1Fixture(const CFile1To6Base& patch, int version)
{
    // The fixture puts its version into the name, so a body built for another version fails at
    // this first check.
    EXPECT_EQ(patch.fHeader.GetName(), "Fixture v" + std::to_string(version));
    EXPECT_EQ(patch.fHeader.GetRequestedVoices(), 4);
    EXPECT_EQ(patch.fModuleMap.GetModule(1).GetType(), 10);
    EXPECT_EQ(patch.fModuleMap.GetModule(1).GetInput(0).fConnector, 65);
    EXPECT_EQ(patch.fModuleMap.GetModule(3).GetParamValue(3), 44);
    EXPECT_EQ(patch.fMorphMap.GetMorphSpec(0).fAmount, 31);
    EXPECT_EQ(patch.fKnobMap.GetKnob(5).fModule, 3);
    EXPECT_EQ(patch.fCtrlMap.GetCtrl(127).fParam, 2);
    EXPECT_EQ(patch.fVoiceMap.GetVoice(1).fVelocity1, 80);
    EXPECT_EQ(patch.fNotePadData.GetText(), "Line one\rLine two\r");
}

// Both checks are needed. Equal bytes alone would also pass if reading and writing mixed up two
// fields in the same way, and the field checks alone cover only a sample of the body. TData must
// match the version, because the fixture's layout is chosen by the number.
template <class TData> void ExpectVersion1Body(int version)
{
    SCOPED_TRACE(version);
    const TBytes bytes = V1BodyBytes(V1Fixture(version));
    const auto patch = ReadBody<TData>(bytes);
    EXPECT_EQ(patch->GetVersion(), version);
    ExpectV1Fixture(*patch, version);
    EXPECT_EQ(BodyOf(*patch), bytes);
}
} // namespace

TEST(OlderDocumentsTest, VersionsAndFileType)
{
    const std::pair<std::unique_ptr<CFileData>, int> cases[] = {
        {std::make_unique<CPatchFile_1>(), 1}, {std::make_unique<CPatchFile_2>(), 2},
        {std::make_unique<CPatchFile_3>(), 3}, {std::make_unique<CPatchFile_4>(), 4},
        {std::make_unique<CPatchFile_5>(), 5}, {std::make_unique<CPatchFile_6>(), 6},
        {std::make_unique<CPatchFile_7>(), 7}};
    // Bound by reference because the pairs own their documents through unique_ptr and cannot be
    // copied.
    for (const auto& [data, version] : cases)
    {
        EXPECT_EQ(data->GetVersion(), version);
        EXPECT_EQ(data->GetFileType(), CFileData::kFileTypePatch);
        EXPECT_FALSE(data->fConverted);
    }
}

TEST(OlderDocumentsTest, EachVersionReadsItsHandBuiltBodyAndWritesItBack)
{
    ExpectVersion1Body<CPatchFile_1>(1);
    ExpectVersion1Body<CPatchFile_2>(2);
    ExpectVersion1Body<CPatchFile_3>(3);
    ExpectVersion1Body<CPatchFile_4>(4);
    ExpectVersion1Body<CPatchFile_5>(5);
    ExpectVersion1Body<CPatchFile_6>(6);

    // Version 7 keeps lists per area, with index 0 for the voice area and index 1 for kFXArea, so
    // the checks below look at both. The byte comparison at the end covers the fields not named
    // here.
    const TBytes bytes = V7FixtureBody();
    const auto patch = ReadBody<CPatchFile_7>(bytes);
    EXPECT_EQ(patch->fPatchHeaderData.GetKBRangeMin(), 12);
    EXPECT_EQ(patch->fPatchHeaderData.GetVoiceCount(), 6);
    EXPECT_EQ(patch->fModuleData[0].GetNumberOfModules(), 2u);
    EXPECT_EQ(patch->fModuleData[1].GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(patch->fCurrentNotesData.GetVoices(NSFile_V7::kVoiceArea).size(), 2u);
    EXPECT_EQ(patch->fCableData[0].GetNumberOfCables(), 1u);
    EXPECT_EQ(patch->fModuleParamData[0].GetNumberOfModules(), 2u);
    EXPECT_EQ(
        NSFile_V7::CModuleParamData_7::CConstIterator(patch->fModuleParamData[1]).GetParamValue(0),
        90);
    EXPECT_EQ(patch->fMorphMapData.size(), 1u);
    EXPECT_EQ(patch->fMorphMapData.GetKeybAssignFromGroup(6), NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_TRUE(patch->fKnobMapData.IsKnobUsed(4));
    EXPECT_TRUE(patch->fCtrlMapData.IsCtrlUsed(7));
    EXPECT_EQ(patch->fModuleCustomData[0].GetNumberOfModules(), 1u);
    EXPECT_EQ(patch->fModuleNameData[1].GetNumberOfNames(), 1u);
    EXPECT_EQ(BodyOf(*patch), bytes);
}

TEST(OlderDocumentsTest, Version3WritesTheControllerMapBeforeTheKnobMap)
{
    CPatchFile_3 patch;
    patch.fHeader.SetName("Three");
    patch.fModuleMap.GetModule(2).SetType(20);
    patch.fModuleMap.GetModule(2).SetParamValue(0, 1);
    patch.fCtrlMap.SetModule(0, 2);
    patch.fCtrlMap.SetParam(0, 0);
    patch.fKnobMap.SetModule(0, 2);
    patch.fKnobMap.SetParam(0, 0);
    patch.fNotePadData.AddLine("pad");
    const TBytes bytes = BodyOf(patch);

    // The expected bytes are written by hand in stream order, so the sequence of the calls below
    // is the layout under test: the 128 controllers come before the 18 knobs.
    CFieldWriter w;
    SV1Header header;
    header.name = "Three";
    // The patch above never sets its upper range limits and writes them as 0, so the helper's
    // header has to be set to the same.
    header.keyboardHigh = 0;
    header.velocityHigh = 0;
    WriteV1Header(w, header);
    std::array<SV1Module, 45> modules{};
    for (SV1Module& module : modules)
    {
        module.bits.fill(1); // an on/off parameter without a value (255) is written as 1
    }
    modules[2].type = 20;
    modules[2].params[0] = 1;
    WriteV1ModuleMap(w, modules);
    WriteV1MorphMap(w, {});
    std::array<SV1Spec, 128> ctrls{};
    ctrls[0] = {2, 0};
    WriteV1CtrlMap(w, ctrls);
    std::array<SV1Spec, 18> knobs{};
    knobs[0] = {2, 0};
    WriteV1KnobMap(w, knobs);
    WriteV1VoiceMap(w, {});
    // AddLine ends the line with a carriage return, so the three letters become four characters.
    WriteV1NotePad(w, 0x6F, "pad\r");
    EXPECT_EQ(bytes, w.Bytes());

    const auto read = ReadBody<CPatchFile_3>(bytes);
    EXPECT_EQ(read->fHeader.GetName(), "Three");
    EXPECT_EQ(read->fModuleMap.GetModule(2).GetParamValue(0), 1);
    EXPECT_EQ(read->fCtrlMap.GetCtrl(0).fModule, 2);
    EXPECT_EQ(read->fKnobMap.GetKnob(0).fModule, 2);
    EXPECT_EQ(BodyOf(*read), bytes);
}

TEST(OlderDocumentsTest, Version7LeavesItsNotePadOffTheStream)
{
    // The text exists only in memory. The step from version 7 to 11 can still copy it from there,
    // but writing and reading a version-7 body loses it.
    CPatchFile_7 withPad;
    withPad.fNotePadData.AddLine("not in the body");
    const CPatchFile_7 without;
    const TBytes bytes = BodyOf(withPad);
    EXPECT_EQ(bytes, BodyOf(without));
    const auto read = ReadBody<CPatchFile_7>(bytes);
    EXPECT_EQ(read->fNotePadData.GetText(), "");
}

TEST(OlderDocumentsTest, MalformedBodiesAreRefusedWithTheirTexts)
{
    using TRead = std::function<void(CFileByteStream&)>;
    const TRead readV1 = [](CFileByteStream& s) { CPatchFile_4().Read(s); };
    const TRead readV7 = [](CFileByteStream& s) { CPatchFile_7().Read(s); };
    const TBytes v1 = V1BodyBytes(V1Fixture(4));
    const TBytes v7 = V7FixtureBody();

    SV1Body longPad = V1Fixture(4);
    // All the bytes of this body are present, so it has to be refused for the length of its text
    // and not as a stream that ends early.
    longPad.notePad = std::string(8193, 'p');
    TBytes v7WrongTag = v7;
    // The byte right behind the header chunk is the first byte of the next one. The index comes
    // from a default header, so it relies on that chunk having the same length in the fixture.
    v7WrongTag[V7HeaderChunk({}).size()] = 0x4B; // the voice module chunk's tag
    // The module lists are empty and the chunks before the last are meant to be readable, so
    // reading gets as far as the parameter chunk and fails on its single entry.
    const TBytes v7UnknownType =
        Concat({V7HeaderChunk({}), V7ModuleChunk(1, {}), V7ModuleChunk(0, {}),
                V7NotesChunk({64, 0, 0}, {{64, 0, 0}}), V7CableChunk(1, {}), V7CableChunk(0, {}),
                V7ParamChunk(1, {{1, 11, {{7, 1}}}})});

    struct SCase
    {
        const char* name;
        TRead read;
        TBytes bytes;
        const char* text;
    };
    // The cuts are counted from the end of the body, so a change to the fixture's note pad text or
    // voices moves the place where reading breaks off.
    const SCase cases[] = {
        {"version 4 truncated in its voices", readV1, TBytes(v1.begin(), v1.end() - 40),
         "Stream too long"},
        {"version 4 without its note pad", readV1, TBytes(v1.begin(), v1.end() - 20),
         "Stream too long"},
        {"version 4 note pad of 8193", readV1, V1BodyBytes(longPad), "File corrupt."},
        {"version 7 truncated", readV7, TBytes(v7.begin(), v7.end() - 3), "Stream too long"},
        {"version 7 wrong tag", readV7, v7WrongTag, "File corrupt."},
        {"version 7 unknown module type", readV7, v7UnknownType, "File corrupt."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto stream = StreamOf(c.bytes);
        try
        {
            c.read(*stream);
            // Reached only if the body was accepted; the message comparison in the handler would
            // then never run, so the failure has to be reported here.
            ADD_FAILURE() << "read";
        }
        catch (const XDrovakBase& error)
        {
            EXPECT_EQ(error.fMessage, c.text);
        }
    }
}
