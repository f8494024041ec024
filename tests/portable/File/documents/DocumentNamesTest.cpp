/*
 * Checks the text functions that turn patch and performance names into names for the instrument,
 * into file names, and back again. Each test walks a table of inputs and expected results. The
 * removing functions edit a string in place, so the loops hand them a copy and keep the table
 * entry for the comparison and the message. The making functions return a new string.
 */
#include "portable/File/DocumentNames.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "platform/files/SFileSpec.h"
#include "portable/Utility/NameUtils.h"

#include <gtest/gtest.h>

#include <string>

using NSVostrane::CFileSpec;

namespace
{

// "\x8e" is e acute in the editor's Mac Roman text.
constexpr char kAccented[] = "Caf\x8e";

CFileSpec File(std::string const& name)
{
    // The folder only completes the spec. The tests pass the spec on for its name and create no
    // file there.
    NSPlatform::SFileSpec const spec{"/tmp", name};
    return CFileSpec(&spec);
}

} // namespace

TEST(DocumentNames, CleansNamesForTheInstrument)
{
    struct
    {
        std::string text;
        std::string cleaned;
        bool replaced;
    } const cases[] = {
        {"Bass 01 (mono)", "Bass 01 (mono)", false},
        {"a-!\"#$%&'()*+,./:;<=>?@[\\]^_`{|}z", "a-!\"#$%&'()*+,./:;<=>?@[\\]^_`{|}z", false},
        {kAccented, "Caf ", true},
        {"tilde~tab\t", "tilde tab ", true},
        {"", "", false},
    };
    for (auto const& c : cases)
    {
        std::string text = c.text;
        // The result tells whether a character was replaced, so an empty or already acceptable
        // name gives false. Replacement is one blank for one character and keeps the length.
        EXPECT_EQ(Utils::RemoveNonVelorixChars(text), c.replaced) << c.text;
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
}

// Every byte but the terminating zero, in a name: exactly the name
// characters stay, each of the others becomes a blank.
TEST(DocumentNames, BlankingNamesKeepsExactlyTheNameCharacters)
{
    std::string all;
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    std::string blanked = all;
    EXPECT_TRUE(Utils::RemoveNonVelorixChars(blanked));
    // The loop below indexes both strings with one counter, so a difference in length has to end
    // the test here.
    ASSERT_EQ(blanked.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        const char kept = NameUtils::IsVelorixChar(all[i]) ? all[i] : ' ';
        EXPECT_EQ(blanked[i], kept) << static_cast<int>(static_cast<unsigned char>(all[i]));
    }
    std::string names(NameUtils::kVelorixChars);
    // The list of name characters has to pass its own filter unchanged, which ties the list to the
    // predicate used above.
    EXPECT_FALSE(Utils::RemoveNonVelorixChars(names));
    EXPECT_EQ(names, NameUtils::kVelorixChars);
}

TEST(DocumentNames, MakesFileNamesFromNames)
{
    struct
    {
        std::string name;
        std::string file;
    } const cases[] = {
        {"Lead 2", "Lead 2"},
        {kAccented, "Caf "},
        {"", "_"},
        {"a/b:c*d?\"e\\f|g<h>", "a b c d  e f g h "},
        {"{ok} [ok] ~no", "{ok} [ok]  no"},
    };
    // Patch and performance names follow the same rules. Each refused character becomes its own
    // blank, so the neighbours ? and " in the fourth case leave two, and an empty name becomes "_"
    // to give a usable file name.
    for (auto const& c : cases)
    {
        EXPECT_EQ(Utils::MakeFileNameFromPatchName(c.name), c.file) << c.name;
        EXPECT_EQ(Utils::MakeFileNameFromPerformanceName(c.name), c.file) << c.name;
    }
    std::string text = "ok.vxp";
    EXPECT_FALSE(Utils::RemoveNonFileChars(text));
    text = "no*";
    EXPECT_TRUE(Utils::RemoveNonFileChars(text));
}

TEST(DocumentNames, RemovesTheExtensionOnlyAtTheEnd)
{
    struct
    {
        std::string name;
        std::string patch;
        std::string performance;
    } const cases[] = {
        {"Pad.vxp", "Pad", "Pad.vxp"},
        {"Pad.vxf", "Pad.vxf", "Pad"},
        {"Pad.vxp.vxp", "Pad.vxp", "Pad.vxp.vxp"},
        {"a.vxp b", "a.vxp b", "a.vxp b"},
        {".vxp", "", ".vxp"},
        {"Pad.VXP", "Pad.VXP", "Pad.VXP"},
    };
    // Each function takes off its own extension only, once and with exact case: "Pad.vxp.vxp"
    // loses one ".vxp" as a patch and nothing as a performance.
    for (auto const& c : cases)
    {
        std::string patch = c.name;
        Utils::RemovePatchFileExtension(patch);
        EXPECT_EQ(patch, c.patch) << c.name;
        std::string performance = c.name;
        Utils::RemovePerformanceFileExtension(performance);
        EXPECT_EQ(performance, c.performance) << c.name;
    }
}

TEST(DocumentNames, MakesNamesFromFileNames)
{
    struct
    {
        std::string file;
        std::string patch;
        std::string performance;
    } const cases[] = {
        {"Strings.vxp", "Strings", "Strings.vxp"},
        {"Split.vxf", "Split.vxf", "Split"},
        {"ABCDEFGHIJKLMNOPQRST.vxp", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"a.vxp.b.vxf", "a.vxp.b.vxf", "a.vxp.b"},
        // The file system names it in UTF-8; the name is read as Mac Roman.
        {"Caf\xc3\xa9~.vxp", "Caf  ", "Caf  .vxp"},
        // Letters Mac Roman lacks, and bytes that are no UTF-8, are letters
        // the instrument lacks: blanks, as those are, never '?'.
        {"\xD0\x91\xD0\xB0\xD1\x81 1.vxp", "    1", "    1.vxp"},
        {"Gr\xFC\xDF?.vxp", "Gr  ?", "Gr  ?.vxp"},
    };
    // The extension goes before the cut to 16 characters, so the 20 letters A to T end at P. The
    // two UTF-8 bytes of e acute count as one letter: with the tilde they give two blanks, not
    // three.
    for (auto const& c : cases)
    {
        EXPECT_EQ(Utils::MakePatchNameFromFileName(File(c.file)), c.patch) << c.file;
        EXPECT_EQ(Utils::MakePerformanceNameFromFileName(File(c.file)), c.performance) << c.file;
    }
}
