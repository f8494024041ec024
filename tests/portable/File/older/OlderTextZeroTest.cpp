// Texts of the older formats that hold a zero byte: each reader ends the
// text at the zero where it takes it in, so that the document, converted to
// version 11 and saved, reads back whole with the same texts.
#include "portable/File/CFileConverter.h"
#include "portable/File/CFileReader_30.h"
#include "portable/File/CFileReader_31.h"
#include "portable/File/CFileReader_Ini.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFileOlder.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace OlderFixtures;

namespace
{

using TNames = std::map<unsigned, std::string>;
using TRead = std::function<std::unique_ptr<CFileData>(const TBytes&)>;

const char kFormat31Line[] = "Format=Zarn Velorix patch 3.1";

std::string WithZero(const std::string& before, const std::string& after)
{
    return before + std::string(1, '\0') + after;
}

// The texts an older patch holds: its note pad and the voice area's module
// names (version 7 only).
struct STexts
{
    std::string fNotes;
    TNames fNames;
    bool operator==(STexts const&) const = default;
};

STexts TextsOf(CFileData const& data)
{
    STexts texts;
    if (auto const* v7 = dynamic_cast<CPatchFile_7 const*>(&data))
    {
        texts.fNotes = v7->fNotePadData.GetText();
        for (NSFile_V7::CModuleNameData_7::CIterator it(v7->fModuleNameData[0]); !it.IsAtEnd();
             ++it)
            texts.fNames[it.GetModuleID()] = it.GetModuleName();
    }
    else if (auto const* v1 = dynamic_cast<CFile1To6Base const*>(&data))
        texts.fNotes = v1->fNotePadData.GetText();
    else
        ADD_FAILURE() << "not an older patch";
    return texts;
}

// Runs the reading of a document the editor saved; none when it is refused.
std::unique_ptr<CFileData> Reopened(std::function<std::unique_ptr<CFileData>()> const& read)
{
    try
    {
        return read();
    }
    catch (XFileBase const& error)
    {
        ADD_FAILURE() << "the saved document is refused: " << error.fMessage;
    }
    return nullptr;
}

// A version-2 patch document of format 3.1 written by the editor's own
// writer, its note pad "Line one\rLine two\r" then given a zero byte in
// place of the first blank, the byte sum made good again.
TBytes Version2WithZeroInItsNotePad()
{
    const TBytes fixture = Format31Document(kFormat31Line, "Version=2", V1BodyBytes(V1Fixture(2)));
    const std::unique_ptr<CFileData> patch = CFileReader_31::CreateDataFromBytes(fixture);
    CFixtureFolder folder;
    CFileReader_31::WriteDataFile(folder.Spec("v2.pch"), *patch);
    const std::string written = folder.Read("v2.pch");
    TBytes bytes(written.begin(), written.end() - 2);
    const std::string note = "Line one";
    const auto at = std::search(bytes.begin(), bytes.end(), note.begin(), note.end());
    EXPECT_NE(at, bytes.end()) << "the note pad is not in the document";
    if (at != bytes.end())
        at[4] = 0;
    const std::uint16_t sum = ByteSum(bytes);
    bytes.push_back(static_cast<unsigned char>(sum >> 8));
    bytes.push_back(static_cast<unsigned char>(sum));
    return bytes;
}

struct SZeroCase
{
    const char* fName;
    TRead fRead;
    TBytes fDocument;
    std::string fNotes;
    TNames fNames;
};

TEST(OlderTextZeroTest, ATextWithAZeroByteIsCutThereAndTheSavedDocumentReadsBack)
{
    const TRead read30 = [](const TBytes& bytes)
    { return CFileReader_30::CreateDataFromBytes(bytes); };
    const TRead read31 = [](const TBytes& bytes)
    { return CFileReader_31::CreateDataFromBytes(bytes); };
    const TRead readIni = [](const TBytes& bytes)
    {
        CFileReader_Ini reader;
        return reader.CreateDataFromBytes(bytes);
    };
    const std::string modules = Format30Section("ModuleDump", {"1", "3 12 0 0", "4 7 1 0"});
    const std::string iniHead = Lines({"[Header]", "Version=Zarn Velorix patch 2.00", "Name=Zero"});
    const SZeroCase cases[] = {
        {"format 3.0, a note line",
         read30,
         BytesOf(Format30Head() + Format30CustomDumps() +
                 Format30Section("Notes", {"First", WithZero("Sec", "ond"), "Third"})),
         "First\rSec\rThird\r",
         {}},
        {"format 3.0, a note line starting with its zero",
         read30,
         BytesOf(Format30Head() + Format30CustomDumps() +
                 Format30Section("Notes", {WithZero("", "gone"), "Kept"})),
         "\rKept\r",
         {}},
        {"format 3.0, a module name",
         read30,
         BytesOf(Format30Head() + modules + Format30CustomDumps() +
                 Format30Section("NameDump", {"1", WithZero("3 Os", "c A"), "4 Filter"})),
         "",
         {{3, "Os"}, {4, "Filter"}}},
        {"format 3.0, a module name that is only its zero",
         read30,
         BytesOf(Format30Head() + modules + Format30CustomDumps() +
                 Format30Section("NameDump", {"1", WithZero("3 ", "Osc"), "4 Filter"})),
         "",
         {{3, ""}, {4, "Filter"}}},
        {"format 3.1, a version-2 note pad", read31, Version2WithZeroInItsNotePad(), "Line", {}},
        {"the ini format, a note line",
         readIni,
         BytesOf(iniHead + Lines({"[Notes]", "Count=2", WithZero("L1=ab", "cd"), "L2=next"})),
         "ab\rnext\r",
         {}},
    };
    for (SZeroCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::unique_ptr<CFileData> data = c.fRead(c.fDocument);
        const STexts read = TextsOf(*data);
        EXPECT_EQ(read.fNotes, c.fNotes);
        EXPECT_EQ(read.fNames, c.fNames);
        CFixtureFolder folder;

        // Saved in its own version as a document of format 3.1, and read
        // back: the same texts (version 7 keeps no note pad there).
        CFileReader_31::WriteDataFile(folder.Spec("older.pch"), *data);
        const std::unique_ptr<CFileData> older =
            Reopened([&] { return CFileReader_31().CreateDataFile(folder.Spec("older.pch")); });
        if (older != nullptr)
        {
            STexts expected = read;
            if (dynamic_cast<CPatchFile_7 const*>(data.get()) != nullptr)
            {
                expected.fNotes.clear();
            }
            EXPECT_EQ(TextsOf(*older), expected);
        }

        // Converted to version 11, saved as a document of the editor and
        // read back: the note pad as read.
        CFileConverter converter(data, CFileData::kVersion11);
        const std::unique_ptr<CFileData> converted = converter.GetConvertedFile();
        ASSERT_NE(dynamic_cast<CPatchFile_11 const*>(converted.get()), nullptr);
        CFileReader_Q5_1::WriteDataFile(folder.Spec("saved.vxp"), *converted);
        const std::unique_ptr<CFileData> saved =
            Reopened([&] { return CFileReader_Q5_1().CreateDataFile(folder.Spec("saved.vxp")); });
        auto const* back = dynamic_cast<CPatchFile_11 const*>(saved.get());
        if (back != nullptr)
        {
            EXPECT_EQ(back->fTextpadData.GetText(), c.fNotes);
        }
    }
}

} // namespace
