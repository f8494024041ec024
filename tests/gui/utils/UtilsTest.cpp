#include "gui/Utils.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/geometry/CLocalPoint.h"
#include "Vostrane/Core/geometry/CLocalRect.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/SFileSpec.h"

#include "tests/support/FilesFixture.h"

#include <gtest/gtest.h>

#include <string>

using NSVostrane::CFileSpec;

namespace
{

// "\x8e" is e acute in the editor's Mac Roman text.
constexpr char kAccented[] = "Caf\x8e";

CFileSpec File(std::string const& name)
{
    NSPlatform::SFileSpec const spec{"/tmp", name};
    return CFileSpec(&spec);
}

} // namespace

TEST(Utils, CleansNamesForTheInstrument)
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
        EXPECT_EQ(Utils::RemoveNonVelorixChars(text), c.replaced) << c.text;
        EXPECT_EQ(text, c.cleaned) << c.text;
    }
}

TEST(Utils, MakesFileNamesFromNames)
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

TEST(Utils, RemovesTheExtensionOnlyAtTheEnd)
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

TEST(Utils, MakesNamesFromFileNames)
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
    };
    for (auto const& c : cases)
    {
        EXPECT_EQ(Utils::MakePatchNameFromFileName(File(c.file)), c.patch) << c.file;
        EXPECT_EQ(Utils::MakePerformanceNameFromFileName(File(c.file)), c.performance) << c.file;
    }
}

TEST(Utils, GivesContextHelpIdsAndCentres)
{
    EXPECT_EQ(Utils::GetContextHelpIDForModule(0), 1000);
    EXPECT_EQ(Utils::GetContextHelpIDForModule(57), 6700);
    EXPECT_EQ(Utils::GetContextHelpIDForModule(255), 26500);
    EXPECT_EQ(Utils::GetContextHelpIDForParameter(57, 3), 6700);

    struct
    {
        NSVostrane::CLocalRect rect;
        short x;
        short y;
    } const cases[] = {
        {{0, 0, 10, 20}, 5, 10},
        {{1, 2, 4, 7}, 2, 4},
        {{-5, -4, 0, 1}, -2, -1},
    };
    for (auto const& c : cases)
    {
        NSVostrane::CLocalPoint const centre = Utils::GetRectCenter(c.rect);
        EXPECT_EQ(centre.fX, c.x) << c.rect.fLeft << "," << c.rect.fRight;
        EXPECT_EQ(centre.fY, c.y) << c.rect.fTop << "," << c.rect.fBottom;
    }
}

TEST(Utils, WritesNumbers)
{
    EXPECT_EQ(Utils::IntToStr(0), "0");
    EXPECT_EQ(Utils::IntToStr(-1234567), "-1234567");
    EXPECT_EQ(Utils::FloatToStr(3.14159, 2), "3.14");
    EXPECT_EQ(Utils::FloatToStr(-0.5, 0), "-0");
    EXPECT_EQ(Utils::FloatToStr(2.0, 3), "2.000");
}

TEST(Utils, ReadsResourceStringsCutTo100Characters)
{
    std::string const longText(120, 'x');
    CResourceScope resources(
        {{"VSTR", 128, CResourceScope::Bytes("15{Pulse width}16{" + longText + "}")}});
    NSVostrane::CStringManager::gStringMgr = std::make_unique<NSVostrane::CStringManager>();
    EXPECT_EQ(Utils::GetResourceString(400128015), "Pulse width");
    std::string text = "old";
    Utils::GetResourceString(400128016, text);
    EXPECT_EQ(text, std::string(100, 'x'));
    EXPECT_EQ(Utils::GetResourceString(400128017), "");
    EXPECT_THROW(Utils::GetResourceString(400129015), NSVostrane::XNotFound);
    NSVostrane::CStringManager::gStringMgr.reset();
}
