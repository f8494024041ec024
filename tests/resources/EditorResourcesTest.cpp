// Every text resource the editor reads, checked in the built Q5Edit.rsrc
// through the framework's readers: the texts, menu scripts and alert
// scripts by text id, and the dialogs' layouts item by item. Each row is
// one test named by its type and id. Code that reads a new text id adds its
// row here.

#include "tests/resources/CResourceReadingScope.h"
#include "tests/resources/ResourceProblem.h"
#include "tests/resources/SResourceRow.h"

#include "Vostrane/Core/resources/ResourceStrings.h"
#include "tests/support/BuiltResourceFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A row in a test's name and messages: its type and id.
void PrintTo(const SResourceRow& row, std::ostream* out)
{
    *out << row.fType << " " << row.fId;
}

namespace
{

using Row = SResourceRow;

const Row kRows[] = {
    // The application: its about text, its menus and its alerts.
    Row::Text(400128015),
    Row::Menu(600128002),
    Row::Menu(600128003),
    Row::Menu(600128004),
    Row::Menu(600128005),
    Row::Menu(600128006),
    Row::Menu(600128008),
    Row::Menu(600128010),
    Row::Menu(600128011),
    Row::Menu(600128012),
    Row::Alert(500128005),
    Row::Alert(500128009),
    // A synth port's states and the instrument models.
    Row::Text(400128019),
    Row::Text(400128020),
    Row::Text(400128021),
    Row::Text(400128022),
    Row::Text(400128023),
    Row::Text(400128024),
    Row::Text(400128025),
    Row::Text(400128026),
    Row::Text(400128027),
    Row::Text(400128028),
    Row::Text(400128029),
    Row::Text(400128030),
    Row::Text(400128031),
    Row::Text(400128032),
    Row::Text(400128033),
    Row::Text(400128034),
    Row::Text(400128035),
    Row::Text(400128036),
    Row::Text(400128037),
    Row::Text(400128038),
    Row::Text(400128039),
    // Patches and documents.
    Row::Text(400128040),
    Row::Text(400128041),
    Row::Text(400128101),
    Row::Alert(500128004),
    Row::Alert(500128006),
    Row::Alert(500128007),
    Row::Alert(500128008),
    // An edit not made, and a folder of the browser that cannot be shown.
    Row::Alert(500128024),
    Row::Alert(500128025),
    // The browser's title and tabs, the synth settings' title.
    Row::Text(400128060),
    Row::Text(400128061),
    Row::Text(400128064),
    Row::Text(400128065),
    Row::Text(400128070),
    // Context menus of panels, connectors, controls and canvases.
    Row::Menu(600128020),
    Row::Menu(600128021),
    Row::Menu(600128022),
    Row::Menu(600128024),
    Row::Menu(600128026),
    Row::Menu(600128030),
    Row::Menu(600128040),
    Row::Menu(600128041),
    // Dialogs: bank upload and download, About, synth settings, options,
    // save in synth, the save alert of a patch, MIDI controllers.
    Row::Dialog(128, "bbbbsuuussbrr", 1, 1),
    Row::Dialog(129, "bbbbsuuussbssbrr", 1, 1),
    Row::Dialog(130, "bs", 1, 0),
    Row::Dialog(132,
                "bbseusuusu" // 1 to 10
                "uuuusscurr" // 11 to 20
                "ccssusuucs" // 21 to 30
                "uucsuucsuu" // 31 to 40
                "cuusccsucc" // 41 to 50
                "crrrrrssss" // 51 to 60
                "cu",        // 61, 62
                1, 2),
    Row::Dialog(133, "bburrrurrrcrcurr", 1, 2),
    Row::Dialog(134, "sussubbus", 6, 7),
    Row::Dialog(135, "bbbbsi", 1, 2),
    Row::Dialog(137, "bbbub", 1, 2),
};

class EditorResourcesTest : public testing::TestWithParam<Row>
{
protected:
    static void SetUpTestSuite()
    {
        gScope = CResourceReadingScope::FromPath(NSTestSupport::BuiltResourceFilePath());
    }
    static void TearDownTestSuite() { gScope.reset(); }

    static std::unique_ptr<CResourceReadingScope> gScope;
};

std::unique_ptr<CResourceReadingScope> EditorResourcesTest::gScope;

TEST_P(EditorResourcesTest, HoldsWhatTheEditorReads)
{
    ASSERT_TRUE(gScope->IsOpen()) << "Q5Edit.rsrc is built before the tests";
    EXPECT_EQ(ResourceProblem(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(Q5Edit, EditorResourcesTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.fType) + "_" +
                                    std::to_string(info.param.fId);
                         });

// The texts whose wording the program builds on: the settings' title is
// followed by the port's number, so its closing blank must survive.
TEST(EditorTexts, BrowserAndSynthSettingsTextsReadAsWritten)
{
    const auto scope = CResourceReadingScope::FromPath(NSTestSupport::BuiltResourceFilePath());
    ASSERT_TRUE(scope->IsOpen()) << "Q5Edit.rsrc is built before the tests";
    const struct
    {
        long id;
        const char* text;
    } cases[] = {
        {400128060, "Browser"},
        {400128061, "Disk"},
        {400128064, "Perfs"},
        {400128065, "Patches"},
        {400128070, "Synth Settings - Port "},
    };
    for (const auto& c : cases)
    {
        char text[101] = {};
        NSVostrane::GetMaxedResourceString(static_cast<NSVostrane::s32>(c.id), text, 100);
        EXPECT_STREQ(text, c.text) << c.id;
    }
}

} // namespace
