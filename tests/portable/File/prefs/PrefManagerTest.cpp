/*
 * Exercises CPrefManager, which keeps the editor's preferences in a text file of bracketed
 * sections and passes some of them on to globals. Reading is checked by putting text on disk below
 * a temporary XDG_CONFIG_HOME, calling ReadFile and comparing fData, through Describe, with a
 * default SData altered by the Take functions. Saving is checked by exact bytes, by reading back
 * and by a forced failure. SetUp provides the factories, patch manager and running editor before a
 * manager is used, and TearDown restores the globals that reading and the setters change.
 */
#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CCableRenderer.h"
#include "messages/CMoleculeFactory.h"
#include "messages/stream/CRC.h"
#include "platform/files/SFileSpec.h"
#include "portable/File/CFileReader_Q5_1.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/File/CPrefManager.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlKnobABC.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CFileSizeLimit.h"
#include "tests/support/CScopedEnv.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using SData = CPrefManager::SPreferenceData;
using SWindow = SData::SWindowRecord;

// The defaults as written.
const std::string kDefaultFile = "Version 15 \r\n"
                                 "[Options]\r\n"
                                 "1 1000 1 1 1 0 \r\n"
                                 "[/Options]\r\n"
                                 "[Window Positions]\r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 1 60 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "0 0 0 0 0 \r\n"
                                 "[/Window Positions]\r\n"
                                 "[Browser]\r\n"
                                 "0 0 0 0 0 \r\n"
                                 "[/Browser]\r\n"
                                 "[Recent Files]\r\n"
                                 "\r\n\r\n\r\n\r\n\r\n"
                                 "[/Recent Files]\r\n";

// Cable style, spare number, knob mode, two flags and colour mode. Each differs from its default
// (1 1000 1 1 1 0), so a field that was not read shows up.
const std::string kOptions = "[Options]\r\n2 7 2 0 0 1 \r\n[/Options]\r\n";
const std::string kWindows = "[Window Positions]\r\n"
                             "1 2 3 4 1 \r\n"
                             "5 6 7 8 1 \r\n"
                             "9 10 11 12 0 100 2 \r\n"
                             "13 14 15 16 1 \r\n"
                             "17 18 19 20 1 \r\n"
                             "21 22 23 24 1 \r\n"
                             "25 26 27 28 1 \r\n"
                             "-29 -30 65565 32 1 \r\n"
                             "[/Window Positions]\r\n";
const std::string kBrowser = "[Browser]\r\n40 41 42 43 1 /home/me/Patches\r\n[/Browser]\r\n";
// An entry is two numbers and a path that runs to the end of the line, blanks included. Unused
// places are empty lines, so there are five lines here as in the defaults.
const std::string kRecent = "[Recent Files]\r\n"
                            "7 8 /home/me/Lead one.vxp\r\n"
                            "0 0 /home/me/Pad.vxf\r\n"
                            "\r\n\r\n\r\n"
                            "[/Recent Files]\r\n";

// The values of kOptions, kWindows, kBrowser and kRecent on the defaults.
void TakeOptions(SData& d)
{
    d.fCableStyle = CCableRenderer::kStraightSlimStyle;
    d.fSpareNumber = 7;
    d.fKnobMode = CPnlKnobABC::kVerticalDrag;
    d.fMaximizePatchWindows = false;
    d.fSecondClickDrag = false;
    d.fColorMode = kColorModeGrey;
}
void TakeWindows(SData& d)
{
    d.fNotesDialog = {{1, 2, 3, 4}, true};
    d.fKnobFloater = {{5, 6, 7, 8}, true};
    d.fKeyboardFloater = {{9, 10, 11, 12}, false};
    d.fKeyboardOctave = 100;
    d.fKeyboardMode = kKnobFloaterRepeat;
    d.fSynthFloater = {{13, 14, 15, 16}, true};
    d.fPerformanceDialog = {{17, 18, 19, 20}, true};
    d.fKnobOverview = {{21, 22, 23, 24}, true};
    d.fMutatorDialog = {{25, 26, 27, 28}, true};
    // The low 16 bits of each number.
    d.fGlobalModifiersDialog = {{-29, -30, 29, 32}, true};
}
void TakeBrowser(SData& d)
{
    d.fBrowser = {{40, 41, 42, 43}, true};
    d.fBrowserFolder = "/home/me/Patches";
}
void TakeRecent(SData& d)
{
    // The 7 and 8 of the first line are not taken over: both IDs come back as 0. The empty lines
    // make no entries.
    d.fRecentFiles = {{"/home/me/Lead one.vxp", 0, 0}, {"/home/me/Pad.vxf", 0, 0}};
}

std::string Window(SWindow const& w)
{
    return std::to_string(w.fRect.fLeft) + " " + std::to_string(w.fRect.fTop) + " " +
           std::to_string(w.fRect.fRight) + " " + std::to_string(w.fRect.fBottom) + " " +
           (w.fOpenOnStart ? "open" : "hidden");
}

// Every field that the file keeps, as one comparable text.
std::string Describe(SData const& d)
{
    // Enums and flags go in as numbers, so a failed comparison prints both texts and the differing
    // line can be picked out.
    std::string text =
        "options " + std::to_string(d.fCableStyle) + " " + std::to_string(d.fSpareNumber) + " " +
        std::to_string(d.fKnobMode) + " " + std::to_string(d.fMaximizePatchWindows) + " " +
        std::to_string(d.fSecondClickDrag) + " " + std::to_string(d.fColorMode) + "\n";
    text += "notes " + Window(d.fNotesDialog) + "\nknobs " + Window(d.fKnobFloater) +
            "\nkeyboard " + Window(d.fKeyboardFloater) + " " + std::to_string(d.fKeyboardOctave) +
            " " + std::to_string(d.fKeyboardMode) + "\nsynth " + Window(d.fSynthFloater) +
            "\nperformance " + Window(d.fPerformanceDialog) + "\noverview " +
            Window(d.fKnobOverview) + "\nmutator " + Window(d.fMutatorDialog) + "\nmodifiers " +
            Window(d.fGlobalModifiersDialog) + "\nbrowser " + Window(d.fBrowser) + " [" +
            d.fBrowserFolder + "]\n";
    // One line per entry in list order, so a different length or order changes the text too.
    for (auto const& file : d.fRecentFiles)
        text += "recent " + std::to_string(file.fVolumeID) + " " + std::to_string(file.fDirID) +
                " [" + file.fName + "]\n";
    return text;
}

using NSTestSupport::CScopedEnv;

// The editor running headless, a temporary config folder as
// $XDG_CONFIG_HOME, the catalogue and a patch manager; the globals the preferences push to
// are put back afterwards.
class PrefManagerTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // fConfig and fEnv are built before this runs, so StartEditor already finds the temporary
    // folder in the environment. CModuleFactory::gFactory is given a plain pointer; fModules owns
    // the object.
    void SetUp() override
    {
        CRC_Init();
        StartEditor();
        fModules = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fModules.get();
        CMoleculeFactory::gFactory = std::make_unique<CMoleculeFactory>();
        CPatchManager::gManager = &fManager;
    }
    // Patches go first, while the manager pointer and both factories are still set.
    // CModuleFactory::gFactory is cleared before fModules frees the object, so it does not dangle.
    // Mouse mode, second click drag and colour mode are process-wide and would otherwise carry
    // over into later tests.
    void TearDown() override
    {
        fManager.DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
        CMoleculeFactory::gFactory.reset();
        CModuleFactory::gFactory = nullptr;
        fModules.reset();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CPnlControl::gSecondClickDrag = true;
        Color::SetColorMode(kColorModeStandard);
        StopEditor();
    }

    // The file in the program's preferences folder.
    static std::string PrefPath()
    {
        // Asks CPrefManager for the folder, so the tests look exactly where the program reads and
        // writes.
        return CPrefManager::GetPrefDir()->GetPath() + "/" + CPrefManager::kFileName;
    }
    static void WritePrefs(std::string const& bytes) { CTempFolder::Write(PrefPath(), bytes); }
    static std::string ReadPrefs() { return CTempFolder::Read(PrefPath()); }

    // Members are built in this order and destroyed in reverse: the folder must exist before fEnv
    // takes its path, and it outlives fEnv.
    CTempFolder fConfig;
    CScopedEnv fEnv{"XDG_CONFIG_HOME", fConfig.Path()};
    std::unique_ptr<CModuleFactory> fModules;
    CPatchManager fManager;
};

// A number out of range is replaced and reading goes on. Text in place of a number, a flag other
// than 0 or 1, an overlong line or the end of the file stops it: what was taken before stays, and
// the rest keeps its defaults.
TEST_F(PrefManagerTest, FilesOnDiskGiveTheirValuesAndTheDefaultsElsewhere)
{
    struct SCase
    {
        char const* fName;
        // No value means no file on disk, which is a different case from an empty string, a file
        // of zero bytes.
        std::optional<std::string> fFile;
        // Applied to a default SData, so a case states only its differences from the defaults.
        std::function<void(SData&)> fExpected;
    };
    auto const none = [](SData&) {};
    auto const all = [](SData& d)
    {
        TakeOptions(d);
        TakeWindows(d);
        TakeBrowser(d);
        TakeRecent(d);
    };
    // There is no blank after the 15 here, while the saved defaults have one; both forms are
    // accepted.
    std::string const head = "Version 15\r\n";
    // The notes and knob floater lines before the keyboard's.
    std::string const keyboardAt = "0 0 0 0 0 \r\n0 0 0 0 0 \r\n";
    // Cable style 7 falls back to the default, but knob mode 5 becomes kCircular, which is not the
    // default kHorizontalDrag and so has to be stated. Octave 200 falls back to 60 and the mode
    // after it is still read, while 127 is kept. With version 14 the whole content is disregarded.
    std::vector<SCase> const cases = {
        {"no file", std::nullopt, none},
        {"the defaults", kDefaultFile, none},
        {"every section", head + kOptions + kWindows + kBrowser + kRecent, all},
        {"version 14", "Version 14\r\n" + kOptions + kWindows + kBrowser + kRecent, none},
        {"out of range options", head + "[Options]\r\n7 1000 5 1 1 3 \r\n[/Options]\r\n",
         [](SData& d) { d.fKnobMode = CPnlKnobABC::kCircular; }},
        {"negative options", head + "[Options]\r\n-1 1000 -2 1 1 -1 \r\n[/Options]\r\n",
         [](SData& d) { d.fKnobMode = CPnlKnobABC::kCircular; }},
        {"octave 200", head + "[Window Positions]\r\n" + keyboardAt + "0 0 0 0 1 200 1 \r\n",
         [](SData& d) { d.fKeyboardMode = kKnobFloaterDrone; }},
        {"octave -1", head + "[Window Positions]\r\n" + keyboardAt + "0 0 0 0 1 -1 3 \r\n", none},
        {"octave 127", head + "[Window Positions]\r\n" + keyboardAt + "0 0 0 0 1 127 0 \r\n",
         [](SData& d) { d.fKeyboardOctave = 127; }},
        {"no window positions", head + kOptions + kBrowser + kRecent,
         [](SData& d)
         {
             // A section that is absent is passed over, and those after it are still found.
             TakeOptions(d);
             TakeBrowser(d);
             TakeRecent(d);
         }},
        {"browser before window positions", head + kOptions + kBrowser + kWindows + kRecent,
         [](SData& d)
         {
             // Sections are looked for in a fixed order, going forward. Once the window positions
             // have been read, the browser section lies behind and its values stay at their
             // defaults.
             TakeOptions(d);
             TakeWindows(d);
             TakeRecent(d);
         }},
        {"browser path with a blank",
         head + "[Browser]\r\n1 2 3 4 0  /Leading blank\r\n[/Browser]\r\n",
         [](SData& d)
         {
             // One blank separates the flag from the path; the second one belongs to the path and
             // must be kept.
             d.fBrowser = {{1, 2, 3, 4}, false};
             d.fBrowserFolder = " /Leading blank";
         }},
        {"truncated in a window line", head + kOptions + kWindows.substr(0, kWindows.find("1 12")),
         [](SData& d)
         {
             // find("1 12") lands on the second digit of the 11 in the keyboard's line, so the
             // file ends in "9 10 1". The two lines before it are complete and count in full.
             TakeOptions(d);
             d.fNotesDialog = {{1, 2, 3, 4}, true};
             d.fKnobFloater = {{5, 6, 7, 8}, true};
             // "9 10 1": the third number cut short, the fourth missing.
             d.fKeyboardFloater.fRect = {9, 10, 1, 0};
         }},
        {"garbage in the options",
         head + "[Options]\r\n0 1000 knob 0 0 1 \r\n[/Options]\r\n" + kWindows + kBrowser + kRecent,
         [](SData& d) { d.fCableStyle = CCableRenderer::kStraight3DStyle; }},
        {"a flag of 2", head + "[Options]\r\n3 5 2 2 0 1 \r\n[/Options]\r\n" + kWindows,
         [](SData& d)
         {
             // The first three numbers are taken, then the 2 in the place of a flag ends the
             // reading. The colour mode of 1 behind it and the whole window section are lost.
             d.fCableStyle = CCableRenderer::kSnakeSlimStyle;
             d.fSpareNumber = 5;
             d.fKnobMode = CPnlKnobABC::kVerticalDrag;
         }},
        {"garbage file", std::string("\x01\xff garbage\r\n[Options]\r\n0 0 0 0 0 0\r\n"), none},
        {"empty file", std::string(), none},
        {"a line too long",
         head + kOptions + "[Window Positions]\r\n" + std::string(600, '1') + "\r\n" + kBrowser +
             kRecent,
         TakeOptions},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // A case without fFile writes nothing, so the file of the case before must be gone.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(PrefPath());
        if (c.fFile)
            WritePrefs(*c.fFile);
        CPrefManager prefs;
        prefs.ReadFile();
        SData expected;
        c.fExpected(expected);
        EXPECT_EQ(Describe(prefs.fData), Describe(expected));
    }
}

// FindPrefFile only looks and creates nothing: it is false before the first save and true after
// it. The bytes include the blank that ends a row of numbers and the five empty lines for recent
// files.
TEST_F(PrefManagerTest, TheDefaultsAreWrittenByteForByte)
{
    EXPECT_FALSE(CPrefManager::FindPrefFile());
    CPrefManager prefs;
    EXPECT_TRUE(prefs.SaveFile());
    EXPECT_TRUE(CPrefManager::FindPrefFile());
    EXPECT_EQ(ReadPrefs(), kDefaultFile);
}

TEST_F(PrefManagerTest, WhatIsSavedReadsBackEqual)
{
    CPrefManager saved;
    TakeOptions(saved.fData);
    TakeWindows(saved.fData);
    TakeBrowser(saved.fData);
    // The leading blank would be lost by a reader that skips white space before the path.
    saved.fData.fBrowserFolder = " /a folder/with blanks";
    // Five names fill the list. The IDs are 0 because reading gives 0 for both and Describe
    // includes them; other IDs would make the texts differ.
    for (char const* name : {"/a/1.vxp", "/a/2.vxf", "/b/3.vxp", "/b/4.vxp", "/c/5.vxf"})
        saved.AddRecentFileName(name, 0, 0);
    ASSERT_TRUE(saved.SaveFile());
    CPrefManager read;
    read.ReadFile();
    EXPECT_EQ(Describe(read.fData), Describe(saved.fData));
    EXPECT_EQ(read.GetNumberOfRecentFiles(), 5);
}

TEST_F(PrefManagerTest, AFailedSaveKeepsTheOldFileAndSaysSo)
{
    WritePrefs(kDefaultFile);
    CPrefManager prefs;
    TakeWindows(prefs.fData);
    {
        // Cuts writing off at 100 bytes, well short of a whole file. The limit ends with this
        // block, so the later save can succeed.
        CFileSizeLimit const limit(100);
        EXPECT_FALSE(prefs.SaveFile());
    }
    EXPECT_EQ(ReadPrefs(), kDefaultFile);
    // The old file must be the only entry in the folder: a partly written one left beside it would
    // make the count 2.
    EXPECT_EQ(CFileSizeLimit::CountEntries(CPrefManager::GetPrefDir()->GetPath()), 1u);
    EXPECT_TRUE(prefs.SaveFile());
    EXPECT_NE(ReadPrefs(), kDefaultFile);
}

// A path opened again moves to the front instead of taking a second place. Whole paths are
// compared, so /a/x.vxp and /b/x.vxp are two entries. An entry is one line of the file, so an
// empty name or one with a CR or LF could not be read back and is refused. The limit covers the
// whole path: a slash and kMaxRecentName letters are one character too many, a slash and
// kMaxRecentName - 1 letters just fit.
TEST_F(PrefManagerTest, RecentFilesKeepFiveDistinctPathsMostRecentFirst)
{
    struct SCase
    {
        char const* fName;
        std::vector<std::string> fOpened;
        std::vector<std::string> fExpected;
    };
    std::vector<SCase> const cases = {
        {"none", {}, {}},
        {"the same twice", {"/a/x.vxp", "/a/y.vxp", "/a/x.vxp"}, {"/a/x.vxp", "/a/y.vxp"}},
        {"same name, other folder", {"/a/x.vxp", "/b/x.vxp"}, {"/b/x.vxp", "/a/x.vxp"}},
        {"a sixth drops the oldest",
         {"/1.vxp", "/2.vxp", "/3.vxp", "/4.vxp", "/5.vxp", "/6.vxp"},
         {"/6.vxp", "/5.vxp", "/4.vxp", "/3.vxp", "/2.vxp"}},
        {"names the file cannot give back",
         {"/ok.vxp", "", "/line\rend.vxp", "/line\nend.vxp",
          "/" + std::string(CPrefManager::kMaxRecentName, 'n')},
         {"/ok.vxp"}},
        {"the longest name",
         {"/" + std::string(CPrefManager::kMaxRecentName - 1, 'n')},
         {"/" + std::string(CPrefManager::kMaxRecentName - 1, 'n')}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CPrefManager prefs;
        for (std::string const& name : c.fOpened)
            prefs.AddRecentFileName(name, 3, 4);
        std::vector<std::string> listed;
        for (NSVostrane::u16 i = 0; i < prefs.GetNumberOfRecentFiles(); ++i)
        {
            // Both start at -1, so finding 3 and 4 proves that the call filled them in.
            long volume = -1;
            long folder = -1;
            listed.push_back(prefs.GetRecentFileName(i, &volume, &folder));
            EXPECT_EQ(volume, 3);
            EXPECT_EQ(folder, 4);
        }
        EXPECT_EQ(listed, c.fExpected);
        // What is kept survives the file.
        ASSERT_TRUE(prefs.SaveFile());
        CPrefManager read;
        read.ReadFile();
        // Only the paths are compared, since the IDs 3 and 4 do not come back from the file. The
        // null pointers tell GetRecentFileName that the IDs are not wanted.
        EXPECT_EQ(read.fData.fRecentFiles.size(), c.fExpected.size());
        for (NSVostrane::u16 i = 0; i < read.GetNumberOfRecentFiles(); ++i)
            EXPECT_EQ(read.GetRecentFileName(i, nullptr, nullptr), c.fExpected[i]);
    }
}

// Valid indices run from 0 to count - 1. For an empty list, one entry and a full list, the first
// index past the end, the next one and 65535, the largest u16, must throw rather than give an
// empty name.
TEST_F(PrefManagerTest, ARecentFileBeyondTheCountThrows)
{
    CPrefManager prefs;
    for (NSVostrane::u16 count : {0, 1, 5})
    {
        // The rounds share one manager, so without this the entries of earlier rounds would add to
        // the count.
        prefs.fData.fRecentFiles.clear();
        for (NSVostrane::u16 i = 0; i < count; ++i)
            prefs.AddRecentFileName("/" + std::to_string(i) + ".vxp", 0, 0);
        // count + 1 is an int, and the braced list needs a single element type, hence the casts.
        for (NSVostrane::u16 n :
             {count, static_cast<NSVostrane::u16>(count + 1), static_cast<NSVostrane::u16>(65535)})
        {
            // Must still be 9 after the throw: a refused index leaves the caller's variables
            // untouched.
            long volume = 9;
            EXPECT_THROW(prefs.GetRecentFileName(n, &volume, nullptr), NSVostrane::XBase)
                << count << " " << n;
            EXPECT_EQ(volume, 9);
        }
    }
}

// LoadComplete reaches the preferences through CPrefManager::gPrefManager, so the local manager is
// installed there first. The earlier entry shows that the opened document goes in front of it and
// does not replace it.
TEST_F(PrefManagerTest, ADocumentOpenedThroughTheFilePortComesFirst)
{
    CPrefManager prefs;
    CPrefManager::gPrefManager = &prefs;
    prefs.AddRecentFileName("/earlier.vxp", 0, 0);
    // The accented letters are UTF-8 bytes that have to survive the way through both file spec
    // types and back into the recent list.
    std::string const path = fConfig.File("Opened \xc3\xa9t\xc3\xa9.vxp");
    NSPlatform::SFileSpec const native = NSPlatform::FileSpecFromPath(path);
    NSVostrane::CFileSpec const spec(&native);
    // LoadComplete needs a real document, so a current patch file is put on disk at that path
    // first.
    CFileReader_Q5_1::WriteDataFile(spec, CPatchFileCurrent());

    CPatchFilePort().LoadComplete(spec);
    EXPECT_EQ(fManager.GetNumberOfPatches(), 1);
    // Stops here if the count is wrong, because asking for entry 1 of a shorter list would throw.
    ASSERT_EQ(prefs.GetNumberOfRecentFiles(), 2);
    // The path as the file system gives it.
    EXPECT_EQ(prefs.GetRecentFileName(0, nullptr, nullptr), path);
    EXPECT_EQ(prefs.GetRecentFileName(1, nullptr, nullptr), "/earlier.vxp");
    // prefs is a local, so the global must not go on pointing at it once the test ends.
    CPrefManager::gPrefManager = nullptr;
}

TEST_F(PrefManagerTest, TheValuesReachTheCodeThatUsesThem)
{
    struct SCase
    {
        char const* fName;
        std::optional<std::string> fFile;
        CCableRenderer::ERenderStyle fCableStyle;
        CPnlKnobABC::EMouseMode fMouseMode;
        bool fSecondClickDrag;
        // Tells the colour modes apart: the grey is 0xCA00 per channel in standard mode and 0xC000
        // in kColorModeGrey.
        NSVostrane::CRGBColor fNoGroupUp;
    };
    std::vector<SCase> const cases = {
        {"the defaults", std::nullopt, CCableRenderer::kSnake3DStyle, CPnlKnobABC::kHorizontalDrag,
         true, NSVostrane::CRGBColor(0xCA00, 0xCA00, 0xCA00)},
        {"from the file", "Version 15\r\n" + kOptions, CCableRenderer::kStraightSlimStyle,
         CPnlKnobABC::kVerticalDrag, false, NSVostrane::CRGBColor(0xC000, 0xC000, 0xC000)},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        std::filesystem::remove(PrefPath());
        if (c.fFile)
            WritePrefs(*c.fFile);
        // Cable style, mouse mode and second click drag are first set to values that the case does
        // not expect, so a match can only come from the preferences. In the case without a file
        // this shows that the defaults are passed on as well.
        fManager.SetCableStyle(CCableRenderer::kStraight3DStyle);
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
        CPnlControl::gSecondClickDrag = !c.fSecondClickDrag;
        CPrefManager prefs;
        prefs.ReadFile();
        EXPECT_EQ(fManager.GetCableStyle(), c.fCableStyle);
        EXPECT_EQ(CPnlKnobABC::gMouseMode, c.fMouseMode);
        EXPECT_EQ(CPnlControl::gSecondClickDrag, c.fSecondClickDrag);
        EXPECT_TRUE(Color::kBtnFaceNoGroupUp.IsEqual(c.fNoGroupUp));
    }
}

// Each setting has its own range and fallback: cable style 0 to 3, else kSnake3DStyle; knob mode 0
// to 2, else kCircular; colour mode 0 or 1, else standard; keyboard mode 0 to 2, else normal. A
// value out of range is not pulled to the nearest limit: 4 gives kSnake3DStyle, not
// kSnakeSlimStyle.
TEST_F(PrefManagerTest, TheSettersHoldTheirValuesInRange)
{
    struct SCase
    {
        // Unsigned, so a negative number would arrive as a very large one; ~0ul covers that end.
        unsigned long fValue;
        CCableRenderer::ERenderStyle fCableStyle;
        CPnlKnobABC::EMouseMode fKnobMode;
        EColorMode fColorMode;
        EKnobFloaterMode fKeyboardMode;
    };
    using R = CCableRenderer;
    using K = CPnlKnobABC;
    std::vector<SCase> const cases = {
        {0, R::kStraight3DStyle, K::kCircular, kColorModeStandard, kKnobFloaterNormal},
        {1, R::kSnake3DStyle, K::kHorizontalDrag, kColorModeGrey, kKnobFloaterDrone},
        {2, R::kStraightSlimStyle, K::kVerticalDrag, kColorModeStandard, kKnobFloaterRepeat},
        {3, R::kSnakeSlimStyle, K::kCircular, kColorModeStandard, kKnobFloaterNormal},
        {4, R::kSnake3DStyle, K::kCircular, kColorModeStandard, kKnobFloaterNormal},
        {~0ul, R::kSnake3DStyle, K::kCircular, kColorModeStandard, kKnobFloaterNormal},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fValue);
        CPrefManager prefs;
        prefs.SetCableStyle(c.fValue);
        prefs.SetKnobMode(c.fValue);
        prefs.SetColorMode(c.fValue);
        prefs.SetKeyboardFloaterData(c.fValue, c.fValue);
        // A setter has to store the value and pass it on at once: the patch manager and the mouse
        // mode show it without a save or a read in between.
        EXPECT_EQ(prefs.fData.fCableStyle, c.fCableStyle);
        EXPECT_EQ(fManager.GetCableStyle(), c.fCableStyle);
        EXPECT_EQ(prefs.fData.fKnobMode, c.fKnobMode);
        EXPECT_EQ(CPnlKnobABC::gMouseMode, c.fKnobMode);
        EXPECT_EQ(prefs.fData.fColorMode, c.fColorMode);
        NSVostrane::u8 octave = 0;
        EKnobFloaterMode mode = kKnobFloaterNormal;
        prefs.GetKeyboardFloaterData(octave, mode);
        // The same number was given as octave and as mode. Octaves up to 127 are kept, so 0 to 4
        // come back unchanged and ~0ul becomes 60.
        EXPECT_EQ(octave, c.fValue < 128 ? c.fValue : 60);
        EXPECT_EQ(mode, c.fKeyboardMode);
        // The setter changed the shared colours, so the standard mode is put back before the next
        // case.
        Color::SetColorMode(kColorModeStandard);
    }
}

} // namespace
