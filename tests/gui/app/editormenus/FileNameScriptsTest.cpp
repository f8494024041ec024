// File and folder names in other scripts than Latin, and names whose bytes
// are not UTF-8, kept as the file system gives them wherever the editor
// handles a path: listed and drawn in the Browser and in the file dialogs,
// typed into the save dialog and written under that name, lent by the list
// to the save dialog and written over, recorded in the recent files and as
// the Browser's folder, and opened again after a quit and a new start, which
// write and read the preferences.
#include "tests/gui/app/editormenus/EditorMenuFixture.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/draw/CText.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CBrowser.h"
#include "portable/Dialogs/Browser/CHardDriveView.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/CScrollHardDriveView.h"
#include "portable/File/CPrefManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace NSFileNameScriptsTest
{
namespace
{

namespace Cmd = NSEditorMenuCommands;
using NSEditorMenuTest::kDownUsage;
using NSEditorMenuTest::kEscapeUsage;
using NSEditorMenuTest::kKeyStep;
using NSEditorMenuTest::kReturnUsage;

// Loop passes a step may take.
constexpr int kMaxPasses = 400;

// A folder holding a document, and the name the user types for a copy.
struct SCase
{
    const char* script;
    std::string folder;
    std::string document;
    std::string typed; // without its extension

    friend void PrintTo(const SCase& c, std::ostream* os) { *os << c.script; }
};

const SCase kCases[] = {
    {"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB5\xD1\x81\xD0\xB5\xD1\x82\xD1\x8B "
                 "\xE9\x9F\xB3\xE8\x89\xB2", // "Пресеты 音色"
     "\xD0\x91\xD0\xB0\xD1\x81.vxp",         // "Бас.vxp"
     "\xD0\x9E\xD1\x80\xD0\xB3\xD0\xB0\xD0\xBD \xE9\x9F\xB3"}, // "Орган 音"
    {"Cjk", "\xE9\x9F\xB3\xE8\x89\xB2",                        // "音色"
     "\xE3\x83\x99\xE3\x83\xBC\xE3\x82\xB9.vxp",               // "ベース.vxp"
     "\xE5\x92\x8C\xE9\x9F\xB3 \xE4\xBA\x8C"},                 // "和音 二"
    {"LatinAccents", "Pr\xC3\xA9" "f\xC3\xA9r\xC3\xA9s",       // "Préférés"
     "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e.vxp",               // "Crème brûlée.vxp"
     "D\xC3\xA9j\xC3\xA0 vu"},                                 // "Déjà vu"
    // Latin-1 bytes, as an older system wrote them: not UTF-8.
    {"NotUtf8", "Sch\xF6n", "Gr\xFC\xDF.vxp", "Stra\xC3\x9F" "e"}, // typed "Straße"
};

class FileNameScriptsTest : public NSEditorMenuTest::EditorMenuFixture,
                            public testing::WithParamInterface<SCase>
{
protected:
    void SetUp() override
    {
        EditorMenuFixture::SetUp();
        NSPlatform::CText::SetObserver([this](NSPlatform::STextRun const& run)
                                       { fDrawn.insert(run.text); });
    }

    void TearDown() override
    {
        NSPlatform::CText::SetObserver({});
        // A browser only hides when the window list closes its windows: it
        // goes with the desktop.
        if (auto* browser = NSVostrane::CWindowTogglerEx<CBrowser>::GetFloater())
            NSVostrane::CABCWindow::Take(browser).reset();
        EditorMenuFixture::TearDown();
    }

    static CHardDriveView* BrowserList()
    {
        auto* browser = NSVostrane::CWindowTogglerEx<CBrowser>::GetFloater();
        return browser != nullptr ? &browser->GetPages().GetDiskPage().GetList() : nullptr;
    }
    // The row of the Browser's disk list with that caption, or null.
    static CLVItemView* BrowserRow(std::string const& caption)
    {
        CHardDriveView* list = BrowserList();
        if (list == nullptr)
            return nullptr;
        list->FinishScan();
        for (std::size_t i = 0; i < list->GetNumberOfItems(); ++i)
            if (list->GetItem(i)->GetCaption() == caption)
                return list->GetItem(i)->GetView();
        return nullptr;
    }

    void Passes(int count = 20)
    {
        for (int i = 0; i < count; ++i)
        {
            fClock.AdvanceTicks(4);
            fEditor->DriveCompleteEventLoop();
        }
    }
    // The keys scripted for a dialog are let go before the next step.
    void LetScriptGo()
    {
        for (int pass = 0; pass < kMaxPasses * 10 && fSystem->HasScriptedInput(); ++pass)
        {
            fClock.AdvanceTicks(kKeyStep);
            fEditor->DriveCompleteEventLoop();
        }
        EXPECT_FALSE(fSystem->HasScriptedInput());
    }
    // Text typed into the window with the keyboard focus, as an input
    // method hands it over, that many ticks from now.
    void ScriptText(std::string const& utf8, std::uint32_t delay)
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kKey;
        in.key = 0;
        in.pressed = true;
        in.text = utf8;
        fSystem->Script(in, fClock.Ticks() + delay);
    }

    static int Documents() { return CPatchManager::gManager->GetNumberOfPatches(); }
    // Whether the window is still listed (a dialog's passes may outlive it).
    static bool IsListed(NSVostrane::CABCWindow const* window)
    {
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (NSVostrane::CABCWindow::GetEnumWindow(i) == window)
                return true;
        return false;
    }

    bool Drawn(std::string const& text) const { return fDrawn.count(text) != 0; }

    // The entries of a folder, by their names as the file system gives them.
    static std::set<std::string> Entries(std::string const& folder)
    {
        std::set<std::string> names;
        for (auto const& entry : std::filesystem::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The editor quits as the user quits it (its windows close, its
    // preferences are written) and starts again on the same preferences.
    void Restart()
    {
        fEditor->RequestQuit();
        for (int pass = 0; pass < kMaxPasses &&
                           fEditor->GetRunState() != NSVostrane::CApplication::kQuitting;
             ++pass)
            fEditor->DriveCompleteEventLoop();
        ASSERT_EQ(fEditor->GetRunState(), NSVostrane::CApplication::kQuitting);
        fEditor->CleanUp();
        EndApp();
        NSVostrane::CABCWindow::CloseAll();
        fResources.Close();
        MakeApp().StartRunning();
        fAnswerer->fWhileOpen = [this](int) { fAlertTexts.push_back(OpenAlertTexts()); };
        Passes();
    }

    std::set<std::string> fDrawn;
};

TEST_P(FileNameScriptsTest, ANameIsListedSavedRecordedAndReopenedAsTheFileSystemGivesIt)
{
    const SCase& c = GetParam();
    const std::string folder = fDocuments.File(c.folder);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string document = folder + "/" + c.document;
    std::filesystem::rename(WriteDocument(c.document), document);
    const std::string typed = c.typed + ".vxp";
    ASSERT_TRUE(std::filesystem::is_regular_file(document));

    // ---- The Browser lists the folder and, stepped into, the document,
    // each drawn under its own name; a double click opens the document,
    // which the recent files record by its path
    CPrefManager::gPrefManager->fData.fBrowserFolder = fDocuments.Path();
    Command(Cmd::kBrowser);
    Passes();
    CLVItemView* row = BrowserRow(c.folder);
    ASSERT_NE(row, nullptr) << "the Browser lists the folder";
    EXPECT_TRUE(Drawn(c.folder)) << "the Browser draws the folder's name";
    BrowserList()->ItemSecondClicked(row);
    Passes();
    row = BrowserRow(c.document);
    ASSERT_NE(row, nullptr) << "the Browser lists the document";
    Passes();
    EXPECT_TRUE(Drawn(c.document)) << "the Browser draws the document's name";
    BrowserList()->ItemSecondClicked(row);
    Passes();
    ASSERT_EQ(Documents(), 1) << "the document opens from the Browser";
    ASSERT_GE(CPrefManager::gPrefManager->GetNumberOfRecentFiles(), 1);
    EXPECT_EQ(CPrefManager::gPrefManager->GetRecentFileName(0, nullptr, nullptr), document);

    // ---- The open dialog lists the folder, enters it, shows its path and
    // lists the document; then it is cancelled
    fDrawn.clear();
    bool folderListed = false;
    bool documentListed = false;
    std::string shownFolder;
    NSVostrane::CFileDialogWindow::SetUserStandIn(
        [&](NSVostrane::CFileDialogWindow& dialog)
        {
            ++fDialogsShown;
            const int at = dialog.FindRow(c.folder);
            folderListed = at >= 0;
            std::uint32_t delay = kKeyStep;
            for (int i = 0; i <= at; ++i, delay += kKeyStep)
                ScriptKey(kDownUsage, delay);
            ScriptKey(kReturnUsage, delay);
            fOnPass = [&, open = &dialog]
            {
                if (IsListed(open) && open->GetFolderPath() == folder)
                {
                    shownFolder = open->GetFolderPath();
                    documentListed = documentListed || open->FindRow(c.document) >= 0;
                }
            };
            ScriptKey(kEscapeUsage, delay + 10 * kKeyStep);
        });
    Command(Cmd::kOpen);
    fOnPass = nullptr;
    LetScriptGo();
    EXPECT_EQ(fDialogsShown, 1);
    EXPECT_TRUE(folderListed) << "the open dialog lists the folder";
    EXPECT_EQ(shownFolder, folder) << "the open dialog enters the folder";
    EXPECT_TRUE(documentListed) << "the open dialog lists the document";
    EXPECT_TRUE(Drawn(c.folder)) << "the open dialog draws the folder's name";
    EXPECT_TRUE(Drawn(folder)) << "the open dialog draws the folder's path";
    EXPECT_TRUE(Drawn(c.document)) << "the open dialog draws the document's name";

    // ---- Saved as a copy under a name typed in the save dialog (which
    // opens in the folder the dialogs showed last)
    std::string proposed;
    NSVostrane::CFileDialogWindow::SetUserStandIn(
        [&](NSVostrane::CFileDialogWindow& dialog)
        {
            ++fDialogsShown;
            EXPECT_EQ(dialog.GetFolderPath(), folder);
            // The name but its extension is selected: typing replaces it.
            ScriptText(c.typed, kKeyStep);
            fOnPass = [&, open = &dialog]
            {
                if (IsListed(open))
                    proposed = open->GetNameField()->GetText();
            };
            ScriptKey(kReturnUsage, 2 * kKeyStep);
        });
    Command(Cmd::kSaveAs);
    fOnPass = nullptr;
    LetScriptGo();
    EXPECT_EQ(fDialogsShown, 2);
    EXPECT_EQ(proposed, typed) << "the name field holds the name typed";
    EXPECT_EQ(Entries(folder), (std::set<std::string>{c.document, typed}))
        << "the copy is written under the name typed, and nothing else";

    // ---- Saved over the document through the save dialog, the list
    // lending its name to the field
    NSVostrane::CFileDialogWindow::SetUserStandIn(
        [&](NSVostrane::CFileDialogWindow& dialog)
        {
            ++fDialogsShown;
            const int at = dialog.FindRow(c.document);
            EXPECT_GE(at, 0);
            dialog.GetListView()->MoveSelection(at + 1);
            fOnPass = [&, open = &dialog]
            {
                if (IsListed(open))
                    proposed = open->GetNameField()->GetText();
            };
            // Save, and Save again to replace it.
            ScriptKey(kReturnUsage, kKeyStep);
            ScriptKey(kReturnUsage, 3 * kKeyStep);
        });
    Command(Cmd::kSaveAs);
    fOnPass = nullptr;
    LetScriptGo();
    EXPECT_EQ(fDialogsShown, 3);
    EXPECT_EQ(proposed, c.document) << "the list lends the name byte for byte";
    EXPECT_EQ(Entries(folder), (std::set<std::string>{c.document, typed}))
        << "the document is written over under its own name, and nothing else";
    EXPECT_FALSE(CTempFolder::Read(document).empty());

    // ---- After a quit and a new start: the recent files and the
    // Browser's folder read back as written, and the document opens again
    Restart();
    ASSERT_GE(CPrefManager::gPrefManager->GetNumberOfRecentFiles(), 1);
    EXPECT_EQ(CPrefManager::gPrefManager->GetRecentFileName(0, nullptr, nullptr), document);
    EXPECT_EQ(CPrefManager::gPrefManager->fData.fBrowserFolder, folder);
    Prepare();
    Command(Cmd::kRecentFile);
    Passes();
    EXPECT_EQ(Documents(), 1) << "the recent document opens again";
    EXPECT_TRUE(fAnswerer->Shown().empty()) << fAlertTexts.size() << " alert(s)";
}

INSTANTIATE_TEST_SUITE_P(Names, FileNameScriptsTest, testing::ValuesIn(kCases),
                         [](testing::TestParamInfo<SCase> const& info)
                         { return std::string(info.param.script); });

} // namespace
} // namespace NSFileNameScriptsTest
