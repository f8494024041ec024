/*
 * Checks CFileReader_Ini, which reads ini text into the patch objects of versions 1 to 6. The
 * version text in the header section chooses the object, and the other sections fill its modules,
 * voices, knobs, controllers, morphs and notes. A reader carries its records and its error count
 * from one read to the next, so the ReadIni that takes text alone makes a fresh reader, while the
 * other lets a test look at the reader afterwards or use it twice.
 */
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_Ini.h"
#include "portable/File/CPatchFileOlder.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <memory>

using namespace OlderFixtures;

namespace
{
const char kVersion5[] = "Version=Zarn Velorix patch 2.00";

std::unique_ptr<CFileData> ReadIni(const std::string& text, CFileReader_Ini& reader)
{
    return reader.CreateDataFromBytes(BytesOf(text));
}

// The ini patch read from its bytes by a fresh reader.
std::unique_ptr<CFileData> ReadIni(const std::string& text)
{
    CFileReader_Ini reader;
    return ReadIni(text, reader);
}

// The cast throws std::bad_cast if the object is not one of the older versions; the reference
// lives no longer than the data object.
const CFile1To6Base& Older(const std::unique_ptr<CFileData>& data)
{
    return dynamic_cast<const CFile1To6Base&>(*data);
}

// Refused contents give the same code and message as a file that cannot be opened.
void ExpectRefused(const std::string& text)
{
    CFileReader_Ini reader;
    ExpectFileError([&] { reader.CreateDataFromBytes(BytesOf(text)); }, XFileBase::kCannotUse,
                    "Can't Open file");
}
} // namespace

TEST(IniReaderTest, HeaderAndModuleSections)
{
    // Two values change on the way in: octave shift 3 is stored as 3 - 2 = 1, and VelRangeMax 200
    // is limited to 127. The digits in a key say which item is meant, so Cable2=1 shows cable 2
    // and leaves cable 1 hidden.
    const auto data = ReadIni(Lines({"[Header]",      kVersion5,
                                     "Name=Bass",     "OctShift=3",
                                     "VelRangeMin=3", "VelRangeMax=200",
                                     "KbRangeMin=12", "KbRangeMax=90",
                                     "BendRange=5",   "PMMode=1",
                                     "PMTime=44",     "Voices=9",
                                     "Cable2=1",      "Morph3=1",
                                     "Retrig=1",      "Info=An info text",
                                     "[Module 4]",    "Type=12",
                                     "Col=1",         "Row=5",
                                     "P3=64",         "BP2=1",
                                     "Name=Osc",      "Im1=3",
                                     "Ih1=2",         "Ic1=4"}));
    const CFile1To6Base& patch = Older(data);
    EXPECT_EQ(patch.GetVersion(), CFileData::kVersion5);
    const NSFile_V1::CHeader& header = patch.fHeader;
    EXPECT_EQ(header.GetName(), "Bass");
    EXPECT_EQ(header.GetOctaveShift(), 1);
    EXPECT_EQ(header.GetVelRangeMin(), 3);
    EXPECT_EQ(header.GetVelRangeMax(), 127);
    EXPECT_EQ(header.GetKeybRangeMin(), 12);
    EXPECT_EQ(header.GetKeybRangeMax(), 90);
    EXPECT_EQ(header.GetBendRange(), 5);
    EXPECT_EQ(header.GetPortamentoMode(), NSFile_V1::kPortamentoMode1);
    EXPECT_EQ(header.GetPortamentoTime(), 44);
    EXPECT_EQ(header.GetRequestedVoices(), 9);
    EXPECT_TRUE(header.IsCableVisible(2));
    EXPECT_FALSE(header.IsCableVisible(1));
    EXPECT_TRUE(header.IsMorphVisible(3));
    EXPECT_TRUE(header.GetRetrigMode());
    EXPECT_EQ(header.GetVersion(), "Zarn Velorix patch 2.00");
    EXPECT_EQ(header.GetInfo(), "An info text");

    // The module's number comes from the section name, "Module 4".
    const NSFile_V1::CModule& module = patch.fModuleMap.GetModule(4);
    EXPECT_EQ(module.GetType(), 12);
    EXPECT_EQ(module.GetColumn(), 1);
    EXPECT_EQ(module.GetRow(), 5);
    EXPECT_EQ(module.GetParamValue(3), 64);
    EXPECT_EQ(module.GetBitParam(2).fValue, 1);
    EXPECT_EQ(module.GetName(), "Osc");
    // Im, Ih and Ic with the same number describe one input: the module it is wired to, the
    // connector there and the colour.
    EXPECT_EQ(module.GetInput(1).fModule, 3);
    EXPECT_EQ(module.GetInput(1).fConnector, 2);
    EXPECT_EQ(module.GetInput(1).fColor, 4);
}

// The version text is matched exactly. Version 1 is written with a capital P in "Patch" and the
// others with a small one, so "patch 1" is refused, and so is "Patch 1" with a blank after it. A
// version line outside the header section does not count either.
TEST(IniReaderTest, VersionTextsChooseTheDataObject)
{
    const std::pair<const char*, int> versions[] = {{"Zarn Velorix Patch 1", 1},
                                                    {"Zarn Velorix patch 1.10", 2},
                                                    {"Zarn Velorix patch 2.00", 5},
                                                    {"Zarn Velorix patch 2.10", 6}};
    for (const auto& [text, version] : versions)
    {
        SCOPED_TRACE(text);
        const auto data = ReadIni(Lines({"[Header]", std::string("Version=") + text}));
        const CFile1To6Base& patch = Older(data);
        EXPECT_EQ(patch.GetVersion(), version);
        EXPECT_EQ(patch.GetFileType(), CFileData::kFileTypePatch);
    }
    for (const std::string& refused :
         {Lines({"[Header]", "Version=Zarn Velorix patch 1"}), Lines({"[Header]", "Name=x"}),
          Lines({"Version=Zarn Velorix Patch 1"}),
          Lines({"[Header]", "Version=Zarn Velorix Patch 1 "})})
    {
        SCOPED_TRACE(refused);
        ExpectRefused(refused);
    }
}

TEST(IniReaderTest, FileSizes)
{
    const std::string head = Lines({"[Header]", "Version=Zarn Velorix Patch 1", "[Notes]"});
    // Pads the notes section with lines of at most 200 letters, which have no equals sign and so
    // add no entries. The last line end can run past the wanted size, hence the final resize to
    // the exact number of bytes.
    const auto padded = [&head](std::size_t size)
    {
        std::string text = head;
        while (text.size() < size)
        {
            text += std::string(std::min<std::size_t>(200, size - text.size()), 'x') + "\r\n";
        }
        text.resize(size);
        return BytesOf(text);
    };
    CFixtureFolder folder;
    CFileReader_Ini reader;
    // 20000 bytes is the largest size accepted, from a file or from memory.
    EXPECT_EQ(reader.CreateDataFile(folder.Write("20000.ini", padded(20000)))->GetVersion(), 1);
    // The missing file is left unwritten on purpose; too long, empty and missing all end in the
    // same error.
    for (const char* name : {"20001.ini", "empty.ini", "missing.ini"})
    {
        SCOPED_TRACE(name);
        if (std::string(name) == "20001.ini")
        {
            folder.Write(name, padded(20001));
        }
        else if (std::string(name) == "empty.ini")
        {
            folder.Write(name, {});
        }
        ExpectFileError([&] { reader.CreateDataFile(folder.Spec(name)); }, XFileBase::kCannotUse,
                        "Can't Open file");
    }
    ExpectRefused("");
    const TBytes tooLong = padded(20001);
    ExpectRefused(std::string(tooLong.begin(), tooLong.end()));
}

TEST(IniReaderTest, VoicesKnobsControllersAndNotes)
{
    // A voice is one number with the note in the low byte, then the two velocities: 64 + 65 * 256
    // + 66 * 65536 gives 64, 65 and 66. 0xFFFFFF has 255 in each byte, and each is limited to 127.
    // X5 is taken like V5, so the letter does not matter there.
    const auto data = ReadIni(
        Lines({"[Header]", "Version=Zarn Velorix Patch 1", "[Voices]",
               "V3=" + std::to_string(64 + 65 * 256 + 66 * 65536), "X5=" + std::to_string(0xFFFFFF),
               "[Knobs]", "P300=5", "M300=2", "P260=7", "M260=3", "Q1=4", "[Controllers]", "P7=2",
               "M7=1", "[Notes]", "Count=2", "L1=first", "L2=second"}));
    const CFile1To6Base& patch = Older(data);
    const NSFile_V1::CVoice& voice3 = patch.fVoiceMap.GetVoice(3);
    EXPECT_EQ(std::vector<int>({voice3.fNote, voice3.fVelocity1, voice3.fVelocity2}),
              std::vector<int>({64, 65, 66}));
    const NSFile_V1::CVoice& voice5 = patch.fVoiceMap.GetVoice(5);
    EXPECT_EQ(std::vector<int>({voice5.fNote, voice5.fVelocity1, voice5.fVelocity2}),
              std::vector<int>({127, 127, 127}));

    // Knob numbers are cut to a byte: 260 - 256 = 4, so M260 and P260 set module and parameter of
    // knob 4.
    EXPECT_EQ(patch.fKnobMap.GetKnob(4).fModule, 3);
    EXPECT_EQ(patch.fKnobMap.GetKnob(4).fParam, 7);
    // Neither the entries numbered 300 nor the unknown key Q1 may leave a module on another knob.
    for (std::size_t knob = 0; knob < NSFile_V1::CKnobMap::kNumberOfKnobs; ++knob)
    {
        if (knob != 4)
        {
            EXPECT_EQ(patch.fKnobMap.GetKnob(knob).fModule, 0) << knob;
        }
    }
    EXPECT_EQ(patch.fCtrlMap.GetCtrl(7).fModule, 1);
    EXPECT_EQ(patch.fCtrlMap.GetCtrl(7).fParam, 2);
    EXPECT_EQ(patch.fNotePadData.GetText(), "first\rsecond\r");
}

TEST(IniReaderTest, EntriesNotTakenAreCounted)
{
    struct SCountCase
    {
        const char* name;
        std::vector<std::string> lines;
        // The count for the whole read. It starts at 1, because the parser's junk section is there
        // even when empty and counts as an unknown section. Unnumbered P, Im, Ih and Ic add four
        // to that and make 5, while BP adds nothing.
        std::uint32_t count;
    };
    const SCountCase cases[] = {
        {"only the junk section", {}, 1},
        {"Type in the header", {"Type=3"}, 2},
        {"an unknown section", {"[Extra]", "a=1"}, 2},
        {"a voice without number", {"[Voices]", "V=1"}, 2},
        {"unnumbered P, Im, Ih, Ic; BP not counted",
         {"[Module 1]", "P=1", "Im=1", "Ih=1", "Ic=1", "BP=1"},
         5},
        {"an unknown module key", {"[Module 1]", "Sustain=1"}, 2},
        {"a note pad key", {"[Notes]", "X=1"}, 2},
        {"unknown knob, controller and morph keys not counted",
         {"[Knobs]", "X1=1", "[Controllers]", "X1=1", "[Morphs]", "X1=1"},
         1},
    };
    for (const SCountCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The lines go on in the header section.
        std::string text = Lines({"[Header]", "Version=Zarn Velorix Patch 1"});
        for (const std::string& line : c.lines)
        {
            text += line + "\r\n";
        }
        // The count adds up over reads, so each case needs its own reader.
        CFileReader_Ini reader;
        ReadIni(text, reader);
        EXPECT_EQ(reader.GetErrorCount(), c.count);
    }
}

// Zero gives kPedalMode1, while 1 and 26 both give kPedalMode0. 26 is not treated as out of range,
// so no clamp is counted.
TEST(IniReaderTest, SustainGivesTwoDistinctPedalModes)
{
    const std::pair<const char*, NSFile_V1::EPedalMode> cases[] = {
        {"Sustain=0", NSFile_V1::kPedalMode1},
        {"Sustain=26", NSFile_V1::kPedalMode0},
        {"Sustain=1", NSFile_V1::kPedalMode0}};
    for (const auto& [line, mode] : cases)
    {
        SCOPED_TRACE(line);
        CClampCount clamps;
        const auto data = ReadIni(Lines({"[Header]", "Version=Zarn Velorix Patch 1", line}));
        const CFile1To6Base& patch = Older(data);
        EXPECT_EQ(patch.fHeader.GetPedalMode(), mode);
        EXPECT_EQ(clamps.Clamps(), 0u);
    }
}

TEST(IniReaderTest, AMorphSurvivesTheConversionToVersion6)
{
    // The unknown section counts, and the morph is still put on the
    // parameter.
    const std::string text =
        Lines({"[Header]", "Version=Zarn Velorix Patch 1", "[Module 1]", "Type=10", "P3=96",
               "[Morphs]", "M0=1", "P0=3", "G0=1", "D0=31", "[Extra]", "x=1"});
    const auto data = ReadIni(text);
    const CFile1To6Base& patch = Older(data);
    // M0, P0, G0 and D0 share the number 0 and form one morph: module 1, parameter 3, group 1,
    // amount 31. It is stored on the parameter here and in a morph map in version 6.
    EXPECT_EQ(patch.fModuleMap.GetModule(1).GetParam(3).fMorphGroup, 1);
    EXPECT_EQ(patch.fModuleMap.GetModule(1).GetParam(3).fMorphAmount, 31);

    // The converter is given the pointer itself, so it gets an object of its own and the one
    // checked above is left alone.
    std::unique_ptr<CFileData> converting = ReadIni(text);
    CFileConverter converter(converting, CFileData::kVersion6);
    const std::unique_ptr<CFileData> result = converter.GetConvertedFile();
    const auto& converted = dynamic_cast<const CPatchFile_6&>(*result);
    // Step 1 to 2 rescales the parameter of type 10 and its morph.
    const NSFile_V1::CMorphSpec& morph = converted.fMorphMap.GetMorphSpec(0);
    EXPECT_EQ(morph.fModule, 1);
    EXPECT_EQ(morph.fParam, 3);
    EXPECT_EQ(morph.fMorphGroup, 1);
    EXPECT_EQ(morph.fAmount, 103);
}

// The first data object is dropped at once, so knob 1 in the second one can only come from the
// records kept in the reader. The version follows the second text, and the two junk sections bring
// the count to 2.
TEST(IniReaderTest, ASecondReadAddsToTheRecords)
{
    CFileReader_Ini reader;
    ReadIni(Lines({"[Header]", "Version=Zarn Velorix Patch 1", "[Knobs]", "M1=2"}), reader);
    const auto data =
        ReadIni(Lines({"[Header]", "Version=Zarn Velorix patch 2.10", "[Knobs]", "M2=3"}), reader);
    const CFile1To6Base& second = Older(data);
    EXPECT_EQ(second.GetVersion(), 6);
    EXPECT_EQ(second.fKnobMap.GetKnob(1).fModule, 2);
    EXPECT_EQ(second.fKnobMap.GetKnob(2).fModule, 3);
    EXPECT_EQ(reader.GetErrorCount(), 2u);
    // No such file was written: the type is given without reading any contents.
    EXPECT_EQ(reader.GetFileType(CFixtureFolder().Spec("any.ini")), CFileData::kFileTypePatch);
}
