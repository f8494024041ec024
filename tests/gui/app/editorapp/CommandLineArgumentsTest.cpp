// The command line's arguments, as the editor takes them: each path made
// absolute and normalised, so that "." and ".." name the folders they stand
// for; a folder or an item that cannot be opened is refused on standard
// error, and every argument after it that names a document still opens.
#include "tests/gui/app/editorapp/EditorAppFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "Vostrane/Core/support/CScopeExit.h"
#include "platform/process/CAppleEventQueue.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/managers/CPatchManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace NSEditorAppTest
{
namespace
{


class CommandLineArgumentsTest : public EditorAppFixture
{
protected:
    void SetUp() override
    {
        EditorAppFixture::SetUp();
        MakeApp().StartRunning();
        std::filesystem::create_directory(fDocuments.File("bank"));
        for (std::string const name : {"a.vxp", "b.vxp", "bank/c.vxp"})
            WriteDocument(name);
        std::filesystem::create_symlink(fDocuments.File("a.vxp"), fDocuments.File("link.vxp"));
        std::filesystem::create_symlink(fDocuments.File("gone.vxp"),
                                        fDocuments.File("dangling.vxp"));
    }

    // An empty patch document at the path relative to the documents folder.
    void WriteDocument(std::string const& relative)
    {
        CPatchFileCurrent document;
        {
            CPatch patch(false, nullptr);
            CPatchParamSetting variations;
            for (unsigned char v = 0; v < 9; ++v)
                variations.AddParamSetting(v);
            patch.PatchToFile(&document, variations);
        }
        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(fDocuments.File(relative));
        CPatchFilePort().SaveFromEditor(NSVostrane::CFileSpec(&file), document);
    }

    // The request the command line makes, its paths taken from the
    // documents folder as the current folder.
    NSPlatform::SAppleEvent Launch(std::vector<std::string> const& arguments)
    {
        const std::string old = std::filesystem::current_path();
        EXPECT_EQ(::chdir(fDocuments.Path().c_str()), 0);
        const NSVostrane::CScopeExit back([&] { EXPECT_EQ(::chdir(old.c_str()), 0); });
        return NSVostrane::MakeLaunchAppleEvent(arguments);
    }

    static std::vector<std::string> RecentFiles()
    {
        std::vector<std::string> names;
        for (NSVostrane::u16 i = 0; i < CPrefManager::gPrefManager->GetNumberOfRecentFiles(); ++i)
            names.push_back(CPrefManager::gPrefManager->GetRecentFileName(i, nullptr, nullptr));
        return names;
    }
};

TEST_F(CommandLineArgumentsTest, DotsNameTheirFoldersAndOnlyWhatCannotOpenIsRefused)
{
    struct SCase
    {
        std::vector<std::string> fArguments;
        // Relative to the documents folder, in the order they open.
        std::vector<std::string> fOpened;
        // Each refused argument's line on standard error, in its order.
        std::vector<std::string> fRefused;
    };
    // The folders as the file system names them, links resolved.
    const std::string docs = std::filesystem::canonical(fDocuments.Path()).string();
    const std::string parent = std::filesystem::path(docs).parent_path().string();
    const std::string folder = ": a folder, not a document.";
    const std::string unopenable = ": cannot be opened.";
    const SCase cases[] = {
        {{".", "a.vxp"}, {"a.vxp"}, {docs + folder}},
        {{"bank/./", "a.vxp"}, {"a.vxp"}, {docs + "/bank" + folder}},
        {{"bank/.", "b.vxp"}, {"b.vxp"}, {docs + "/bank" + folder}},
        {{"..", "a.vxp"}, {"a.vxp"}, {parent + folder}},
        {{"./a.vxp", "bank/../b.vxp"}, {"a.vxp", "b.vxp"}, {}},
        {{"./bank/../bank/./c.vxp"}, {"bank/c.vxp"}, {}},
        {{docs + "/./bank/.././a.vxp"}, {"a.vxp"}, {}},
        {{"bank", "b.vxp"}, {"b.vxp"}, {docs + "/bank" + folder}},
        {{"missing.vxp", "b.vxp"}, {"b.vxp"}, {docs + "/missing.vxp" + unopenable}},
        {{"dangling.vxp", "a.vxp"}, {"a.vxp"}, {docs + "/dangling.vxp" + unopenable}},
        {{"link.vxp", "b.vxp"}, {"a.vxp", "b.vxp"}, {}},
        {{"a.vxp", ".", "b.vxp", "..", "bank/c.vxp"},
         {"a.vxp", "b.vxp", "bank/c.vxp"},
         {docs + folder, parent + folder}},
    };
    for (SCase const& c : cases)
    {
        std::string arguments;
        for (std::string const& argument : c.fArguments)
            arguments += " '" + argument + "'";
        SCOPED_TRACE("Q5Edit" + arguments);
        const int before = CPatchManager::gManager->GetNumberOfPatches();
        const NSPlatform::SAppleEvent request = Launch(c.fArguments);

        testing::internal::CaptureStderr();
        NSPlatform::CAppleEventQueue::Post(request);
        for (int pass = 0; pass < 5; ++pass)
            IdlePass();
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(CPatchManager::gManager->GetNumberOfPatches() - before, int(c.fOpened.size()));
        const std::vector<std::string> recent = RecentFiles();
        ASSERT_GE(recent.size(), c.fOpened.size());
        for (std::size_t i = 0; i < c.fOpened.size(); ++i)
            EXPECT_EQ(recent[c.fOpened.size() - 1 - i], docs + "/" + c.fOpened[i]);
        std::string expected;
        for (std::string const& line : c.fRefused)
            expected += line + "\n";
        EXPECT_EQ(errors, expected);
        EXPECT_EQ(fEditor->CountWaitingDocuments(), 0u);
        EXPECT_TRUE(fAnswerer->Shown().empty());
        NSVostrane::CABCWindow::CloseAll();
        CPatchManager::gManager->DeleteAll();
    }
}

} // namespace
} // namespace NSEditorAppTest
