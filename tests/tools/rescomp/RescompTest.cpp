/*
 * Tests the resource compiler in two ways: as a separate program, judged by its exit status, its
 * error output and the file it writes, and as a class called directly. Sources are written to a
 * temporary folder and compiled, then the result is opened, made current and read through the
 * framework's strings, version, dialogs and raw resources. The current resource file and the
 * string manager are process-wide, so each test that changes them puts them back, and the
 * application object has to be gone before its file is closed.
 */
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/app/CLowLevelApplication.h"
#include "Vostrane/Core/dialogs/CDialogItemInfo.h"
#include "Vostrane/Core/dialogs/CDialogResource.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/resources/COpenResourceFile.h"
#include "Vostrane/Core/resources/CStringManager.h"
#include "Vostrane/Core/resources/ResourceStrings.h"
#include "platform/resources/CResourceManager.h"
#include "tests/support/CTempFolder.h"
#include "tools/rescomp/CResourceCompiler.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

using namespace NSVostrane;

// POSIX leaves this declaration to the program; the child gets the test's own environment through
// it.
extern char** environ;

namespace
{

// Runs the compiler; answers its exit status, with its error output in errors.
int RunRescomp(const CTempFolder& folder, const std::vector<std::string>& arguments)
{
    // The first element serves both as the path to run and as the child's argv[0]. posix_spawn
    // does not search PATH, so it has to be a usable path.
    std::vector<std::string> all = {Q5_RESCOMP};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of all, which must not be changed or resized until the
    // child has been spawned.
    std::vector<char*> argv;
    for (std::string& argument : all)
        argv.push_back(argument.data());
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errors = folder.File("errors.txt");
    // Descriptor 2 is the child's standard error. O_TRUNC drops the output of an earlier run in
    // the same folder, so a test that compiles twice sees the messages of its last run only.
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    // Released before the result is looked at, so the early return below does not leak it.
    posix_spawn_file_actions_destroy(&actions);
    // An exit status lies in 0..255, so -1 cannot be mistaken for one.
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal answers -1 too, which keeps a crash from passing for a refusal
    // with status 1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A raw string, so the \r in entry 8 reaches the compiler as a backslash and an r, and turning it
// into a carriage return is part of what is tested. Entry 9 begins with a closing brace, which is
// allowed in first place although "a}b" is refused further down.
const char* kSource = R"(# A small resource file with every kind of resource.
VSTR 128 "Texts" {
    7 "plain"
    8 "two\rlines"
    9 "}first brace"
}
VALR 128 { 7 "[STOP]Could not browse.[Abort]" }
VMNU 130 { 25 "[Edit]Undo" }
vers 1 {
    major 12  minor 3  revision 4  stage beta  internal 5
    short "12.3.4b5 build 77"
    long "Q5 test"
}
DLOG 10005 "Alert layout" {
    rect 40 40 200 400
    procid 1
    visible yes
    goaway no
    items 10005
    title "Alert"
}
DITL 10005 {
    button 160 300 180 380 "OK"
    button 160 200 180 280 disabled "Cancel"
    static 10 60 60 380 "Text"
    icon 10 10 42 42 128
    user 0 0 10 10
    user 0 0 10 10 disabled
    checkbox 70 60 90 300 "Don't ask again"
}
"PANL" 300 {
    be16 0x1234
    le16 0x1234
    u8 255
    text "ab"
    pstring "xyz"
    bytes "DE AD be ef"
}
JPEG 4000 { file "picture.bin" }
)";

} // namespace

// Compiles kSource with the real program and compares every kind of resource in it with what the
// framework reads.
TEST(Rescomp, CompiledResourcesReadBackThroughTheFramework)
{
    CTempFolder folder;
    folder.WriteFile("small.rdef", kSource);
    // The length is given because the data holds a zero byte, where a plain C string would end
    // after two bytes. The source names this file without a folder, so the compiler has to find it
    // beside the source.
    folder.WriteFile("picture.bin", std::string("\xFF\xD8\x00\x01", 4));
    ASSERT_EQ(RunRescomp(folder, {"-o", folder.File("small.rsrc"), folder.File("small.rdef")}), 0)
        << folder.ReadFile("errors.txt");

    // Remembered before Use below, so that the test can leave the current file as it found it.
    const std::int16_t saved = NSPlatform::CResourceManager::Current();
    const std::int16_t refNum = NSPlatform::CResourceManager::Open(folder.File("small.rsrc"));
    ASSERT_NE(refNum, NSPlatform::CResourceManager::kNoFile);
    // The inner block ends the life of the application and of all that was read through it before
    // the file is closed.
    NSPlatform::CResourceManager::Use(refNum);
    {
        const CLowLevelApplication application("Test",
                                               CApplication::GetFileSpecForCurrentApplication());
        // Created once the application exists and reset before it goes, so the global never
        // outlives this block.
        CStringManager::gStringMgr = std::make_unique<CStringManager>();
        char text[64] = {};
        // The number joins kind, list and entry: 400128007 is 400 for VSTR, list 128, entry 007.
        // VALR uses 500 and VMNU 600 in the same way. Three digits for the entry are why entry
        // numbers stop at 999.
        EXPECT_STREQ(GetMaxedResourceString(400128007, text, 63), "plain");
        EXPECT_STREQ(GetMaxedResourceString(400128008, text, 63), "two\rlines");
        EXPECT_STREQ(GetMaxedResourceString(400128009, text, 63), "}first brace");
        EXPECT_STREQ(GetAlertString(500128007, text, 63), "[STOP]Could not browse.[Abort]");
        EXPECT_STREQ(GetMenuScriptString(600130025, text, 63), "[Edit]Undo");
        CStringManager::gStringMgr.reset();

        const CVostraneFileVersion version = application.GetVersion();
        EXPECT_EQ(version.GetMajor(), 12);
        EXPECT_EQ(version.GetMinor(), 3);
        EXPECT_EQ(version.GetRevision(), 4);
        EXPECT_EQ(version.GetInternalStage(), 5);
        EXPECT_EQ(version.GetStage(), CVostraneFileVersion::kBeta);
        // The source has no build key; the 77 stands only in the short version text, so it has to
        // be parsed from there.
        EXPECT_EQ(version.GetBuild(), 77);

        const CDialogResource dialog(nullptr, 10005);
        EXPECT_EQ(dialog.GetClientRect().fTop, 40);
        EXPECT_EQ(dialog.GetClientRect().fRight, 400);
        char title[CDialogResource::kMaxTitleLength + 1] = {};
        dialog.GetTitle(title);
        EXPECT_STREQ(title, "Alert");
        const struct
        {
            CDialogItemInfo::EType type;
            bool enabled;
            const char* text;
            // Only the icon refers to another resource; the other kinds report -1.
            s16 id;
        } items[] = {
            {CDialogItemInfo::kPushButton, true, "OK", -1},
            {CDialogItemInfo::kPushButton, false, "Cancel", -1},
            {CDialogItemInfo::kStaticText, true, "Text", -1},
            {CDialogItemInfo::kIcon, true, "", 128},
            {CDialogItemInfo::kUserItem, true, "", -1},
            {CDialogItemInfo::kUserItem, false, "", -1},
            {CDialogItemInfo::kCheckBox, true, "Don't ask again", -1},
        };
        // Seven entries for the seven items; the table counts from 0 and the dialog from 1.
        for (s16 i = 0; i < 7; ++i)
        {
            const CDialogItemInfo* item = dialog.GetDialogItemInfo(static_cast<s16>(i + 1));
            ASSERT_NE(item, nullptr) << i;
            EXPECT_EQ(item->fType, items[i].type) << i;
            EXPECT_EQ(item->fEnableFlag, items[i].enabled) << i;
            EXPECT_STREQ(item->fString, items[i].text) << i;
            EXPECT_EQ(item->fContentsResourceID, items[i].id) << i;
        }
        EXPECT_EQ(dialog.GetDialogItemInfo(8), nullptr);
        // The second number of the first button's rect, 160 300 180 380, is its left edge.
        EXPECT_EQ(dialog.GetDialogItemInfo(1)->fRect.fLeft, 300);

        const COpenResourceFile* file = application.GetResourceFile();
        const std::unique_ptr<CMemoryMedia> panel = file->Read("PANL", 300);
        const u8* bytes = panel->GetBufferPtr();
        // The values follow one another without padding: 0x1234 is 12 34 as be16 and 34 12 as
        // le16, text has no length, and pstring puts the length byte 3 before its letters. Spaces
        // and letter case in the hex string make no difference.
        EXPECT_EQ(std::vector<u8>(bytes, bytes + panel->GetSize()),
                  (std::vector<u8>{0x12, 0x34, 0x34, 0x12, 0xFF, 'a', 'b', 3, 'x', 'y', 'z', 0xDE,
                                   0xAD, 0xBE, 0xEF}));
        const std::unique_ptr<CMemoryMedia> picture = file->Read("JPEG", 4000);
        EXPECT_EQ(picture->GetSize(), 4);
        EXPECT_EQ(picture->GetBufferPtr()[1], 0xD8);
    }
    // Close comes first, then the earlier file is made current again if it is still open.
    NSPlatform::CResourceManager::Close(refNum);
    if (NSPlatform::CResourceManager::IsOpen(saved))
        NSPlatform::CResourceManager::Use(saved);
}

// Entries for VMNU 128 come from three blocks in two sources and have to end up in one list. Only
// the first block gives the list a name.
TEST(Rescomp, AStringListSpreadOverSourcesReadsBackWhole)
{
    CTempFolder folder;
    folder.WriteFile("one.rdef", "VMNU 128 \"Menus\" { 20 \"Panel;Delete=1\" }\n"
                                 "VSTR 128 { 1 \"first\" }\n");
    folder.WriteFile("two.rdef",
                     "VMNU 128 { 26 \"Ctrl;Remove=2\" }\nVMNU 128 { 30 \"Control\" }\n");
    ASSERT_EQ(RunRescomp(folder, {"-o", folder.File("all.rsrc"), folder.File("one.rdef"),
                                  folder.File("two.rdef")}),
              0)
        << folder.ReadFile("errors.txt");
    const std::int16_t saved = NSPlatform::CResourceManager::Current();
    const std::int16_t refNum = NSPlatform::CResourceManager::Open(folder.File("all.rsrc"));
    ASSERT_NE(refNum, NSPlatform::CResourceManager::kNoFile);
    NSPlatform::CResourceManager::Use(refNum);
    {
        const CLowLevelApplication application("Test",
                                               CApplication::GetFileSpecForCurrentApplication());
        CStringManager::gStringMgr = std::make_unique<CStringManager>();
        char text[64] = {};
        EXPECT_STREQ(GetMenuScriptString(600128020, text, 63), "Panel;Delete=1");
        EXPECT_STREQ(GetMenuScriptString(600128026, text, 63), "Ctrl;Remove=2");
        EXPECT_STREQ(GetMenuScriptString(600128030, text, 63), "Control");
        EXPECT_STREQ(GetMaxedResourceString(400128001, text, 63), "first");
        CStringManager::gStringMgr.reset();
    }
    NSPlatform::CResourceManager::Close(refNum);
    if (NSPlatform::CResourceManager::IsOpen(saved))
        NSPlatform::CResourceManager::Use(saved);

    // An entry number a second source gives again is refused there.
    folder.WriteFile("again.rdef", "\nVMNU 128 { 20 \"Other\" }\n");
    // Entry 20 is already defined in one.rdef, so the second source is refused although each of
    // them is valid alone.
    EXPECT_EQ(RunRescomp(folder, {"-o", folder.File("again.rsrc"), folder.File("one.rdef"),
                                  folder.File("again.rdef")}),
              1);
    EXPECT_NE(folder.ReadFile("errors.txt").find(folder.File("again.rdef") + ":2:"),
              std::string::npos)
        << folder.ReadFile("errors.txt");
    // The message also has to name the place of the first definition.
    EXPECT_NE(folder.ReadFile("errors.txt").find(folder.File("one.rdef") + ":1"), std::string::npos)
        << folder.ReadFile("errors.txt");
}

TEST(Rescomp, AMalformedSourceIsRefusedWithItsLine)
{
    CTempFolder folder;
    folder.WriteFile("bad.rdef", "VSTR 128 {\n  1 \"fine\"\n  2 fine\n}\n");
    EXPECT_EQ(RunRescomp(folder, {"-o", folder.File("bad.rsrc"), folder.File("bad.rdef")}), 1);
    EXPECT_NE(folder.ReadFile("errors.txt").find(folder.File("bad.rdef") + ":3:"),
              std::string::npos)
        << folder.ReadFile("errors.txt");
    // A refused source must leave no output file behind, not even a partial one.
    EXPECT_FALSE(std::filesystem::exists(folder.File("bad.rsrc")));
}

// Calls the compiler class directly, so each mistake is seen as an exception without starting a
// program.
TEST(CResourceCompiler, RefusesMalformedSourcesWithTheirLines)
{
    const struct
    {
        const char* source;
        int line;
        // Only a part of the message, so its wording may change around it.
        const char* message;
    } cases[] = {
        {"VST 1 { }", 1, "four characters"},
        {"VSTR x { }", 1, "resource id"},
        {"VSTR 40000 { }", 1, "resource id"},
        {"VSTR 1 \n  1 \"a\" }", 2, "'{'"},
        {"VSTR 1 {\n 1000 \"a\"\n}", 2, "0..999"},
        {"VSTR 1 {\n 1 \"a\"\n 1 \"b\"\n}", 3, "twice"},
        {"VSTR 1 {\n 1 \"\"\n}", 2, "empty"},
        {"VSTR 1 {\n 1 \"{x\"\n}", 2, "'{'"},
        {"VSTR 1 {\n 1 \"a}b\"\n}", 2, "cannot hold"},
        {"VSTR 1 {\n 1 \"a\\tb\"\n}", 2, "cannot hold"},
        {"VSTR 1 {\n 1 \"open\n}", 2, "not closed"},
        {"VSTR 1 {\n 1 \"caf\xC3\xA9\"\n}", 2, "non-ASCII"},
        {"VSTR 1 {\n 1 \"a\"\n", 3, "not closed"},
        {"vers 1 {\n minor 2\n}", 3, "major and minor"},
        {"vers 1 {\n major 100 minor 1\n}", 2, "0..99"},
        {"vers 1 {\n major 1 minor 1 stage gamma\n}", 2, "stage"},
        {"DLOG 1 {\n rect 1 2 3\n}", 3, "edge"},
        {"DLOG 1 {\n rect 1 2 3 4\n}", 3, "rect and items"},
        {"DLOG 1 {\n rect 1 2 3 4 items 2 visible maybe\n}", 2, "yes or no"},
        {"DITL 1 {\n}", 2, "at least one item"},
        {"DITL 1 {\n button 1 2 3 4\n}", 3, "text in quotes"},
        {"DITL 1 {\n slider 1 2 3 4 \"x\"\n}", 2, "unknown item kind"},
        {"DITL 1 {\n icon 1 2 3 4 \"x\"\n}", 2, "resource id"},
        {"DATA 1 {\n bytes \"ABC\"\n}", 2, "odd number"},
        {"DATA 1 {\n bytes \"GG\"\n}", 2, "hexadecimal"},
        {"DATA 1 {\n u8 256\n}", 2, "u8"},
        {"DATA 1 {\n file \"does-not-exist.bin\"\n}", 2, "cannot read"},
        {"DATA 1 {\n words 1\n}", 2, "unknown data key"},
        {"DATA 1 { }\n\nDATA 1 { }", 3, "already defined"},
        {"VSTR 1 {\n 1 \"a\"\n}\nVSTR 1 {\n 2 \"b\"\n 1 \"c\"\n}", 6, "src.rdef:2"},
        {"DATA 1 { text \"\\q\" }", 1, "unknown escape"},
        {"DATA 1 { }\n@", 2, "unexpected character"},
    };
    for (const auto& c : cases)
    {
        // A fresh compiler, or the ids used again from case to case would clash as duplicates.
        NSRescomp::CResourceCompiler compiler;
        try
        {
            compiler.AddSource("src.rdef", c.source);
            // Reached only when AddSource returns without throwing.
            ADD_FAILURE() << "accepted: " << c.source;
        }
        catch (const NSRescomp::CCompileError& error)
        {
            const std::string message = error.what();
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with, for example, "src.rdef:2: ".
            EXPECT_EQ(message.rfind("src.rdef:" + std::to_string(c.line) + ": ", 0), 0u)
                << message << " for " << c.source;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(CResourceCompiler, EncodesStringEntriesForTheirReader)
{
    NSRescomp::CResourceCompiler compiler;
    // After the C++ escapes the source reads \ra\rb. A leading \r is stored as a real carriage
    // return, a later one stays as backslash and r, and each entry becomes number{text} followed
    // by a carriage return.
    compiler.AddSource("s.rdef", "VSTR 1 { 3 \"\\ra\\rb\" 4 \"x\" }");
    const std::vector<std::uint8_t> bytes = compiler.Bytes();
    // Built from the whole range, so zero bytes in the file do not cut the search short.
    const std::string file(bytes.begin(), bytes.end());
    EXPECT_NE(file.find("3{\ra\\rb}\r4{x}\r"), std::string::npos);
}
