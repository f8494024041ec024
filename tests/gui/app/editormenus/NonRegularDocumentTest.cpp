// Items named like documents that are no regular files (a named pipe, a
// character device reached through a link, a folder), opened every way the
// editor opens documents: none is read or waited on. The file dialogs do not
// offer them; every other way refuses them within a second with the file
// error alert that says what they are. Nothing opens, the recent files stay
// as they were, and the item is left as it is.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/draw/CMacRoman.h"
#include "platform/process/CAppleEventQueue.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/CPipeRelease.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace NSEditorMenuTest
{
namespace
{

using NSPlatform::CMacRoman;
namespace Cmd = NSEditorMenuCommands;

// Loop passes the desktop's requests may take before the test gives up.
constexpr int kRequestPasses = 50;
// How long a refusal may take.
constexpr std::chrono::seconds kAtOnce = NSTestSupport::CPipeRelease::kAtOnce;

class NonRegularDocumentTest : public EditorMenuFixture
{
protected:
    static std::vector<std::string> RecentFiles()
    {
        std::vector<std::string> names;
        for (NSVostrane::u16 i = 0; i < CPrefManager::gPrefManager->GetNumberOfRecentFiles(); ++i)
            names.push_back(CPrefManager::gPrefManager->GetRecentFileName(i, nullptr, nullptr));
        return names;
    }
    static CPatchManager& Patches() { return *CPatchManager::gManager; }

    // Loop passes until an alert was shown (bounded).
    void PassUntilAlert()
    {
        for (int pass = 0; pass < kRequestPasses && fAlertTexts.empty(); ++pass)
            IdlePass();
    }

    // Each open dialog records whether it lists the name, and is cancelled.
    void LookInOpenDialogs(std::string const& name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                ++fDialogsShown;
                fListed = fListed || dialog.FindRow(name) >= 0;
                ScriptKey(kEscapeUsage, kKeyStep);
            });
    }

    // The keys a dialog's stand-in scripted and no dialog took are let go
    // with no dialog open.
    void LetScriptedKeysGo()
    {
        for (int pass = 0; pass < kRequestPasses * 10 && fSystem->HasScriptedInput(); ++pass)
        {
            fClock.AdvanceTicks(kKeyStep);
            fEditor->DriveCompleteEventLoop();
        }
        EXPECT_FALSE(fSystem->HasScriptedInput());
    }

    bool fListed = false;
};

TEST_F(NonRegularDocumentTest, EveryWayOfOpeningRefusesAtOnceWhatIsNoRegularFile)
{
    const std::string earlier = WriteDocument("Earlier.vxp");
    CPrefManager::gPrefManager->AddRecentFileName(CMacRoman::FromUtf8(earlier), 0, 0);

    enum class EItem
    {
        kPipe,
        kDevice,
        kFolder
    };
    struct SItem
    {
        const char* fName;
        EItem fItem;
    };
    const SItem items[] = {{"Pipe.vxp", EItem::kPipe},
                           {"Null.vxp", EItem::kDevice},
                           {"Folder.vxp", EItem::kFolder}};
    enum class EWay
    {
        kCommandLine,
        kDrop,
        kFileOpen,
        kOpenRecent,
        kOpenIntoSlot
    };
    struct SWay
    {
        const char* fName;
        EWay fWay;
    };
    const SWay ways[] = {
        {"the command line", EWay::kCommandLine}, {"a drop", EWay::kDrop},
        {"File > Open", EWay::kFileOpen},         {"Open recent", EWay::kOpenRecent},
        {"Open into slot", EWay::kOpenIntoSlot},
    };

    for (SItem const& item : items)
    {
        const std::string path = fDocuments.File(item.fName);
        switch (item.fItem)
        {
        case EItem::kPipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            break;
        case EItem::kDevice:
            std::filesystem::create_symlink("/dev/null", path);
            break;
        case EItem::kFolder:
            std::filesystem::create_directory(path);
            break;
        }
        const auto kind = std::filesystem::symlink_status(path).type();
        for (SWay const& way : ways)
        {
            // The command line takes a folder as a place, not a document,
            // and says so on standard error; the file dialogs show it as a
            // folder to go into.
            if (item.fItem == EItem::kFolder &&
                (way.fWay == EWay::kCommandLine || way.fWay == EWay::kFileOpen ||
                 way.fWay == EWay::kOpenIntoSlot))
                continue;
            SCOPED_TRACE(std::string(item.fName) + " opened by " + way.fName);
            // The recent list names it first, as it would after an earlier
            // open of a document at that place.
            if (way.fWay == EWay::kOpenRecent)
            {
                CPrefManager::gPrefManager->AddRecentFileName(CMacRoman::FromUtf8(path), 0, 0);
                Prepare();
            }
            const std::vector<std::string> recentBefore = RecentFiles();
            CPerformance* performance = nullptr;
            CPatch* slotPatch = nullptr;
            if (way.fWay == EWay::kOpenIntoSlot)
            {
                performance = CPerformanceManager::CreateLocalPerformance();
                for (unsigned char slot = 0; slot < 4; ++slot)
                    performance->GetPatch(CPatch::TSlot(slot))->OpenPatchView(nullptr);
                slotPatch = performance->GetPatch(CPatch::TSlot(1));
            }
            const int patchesBefore = Patches().GetNumberOfPatches();
            fAlertTexts.clear();
            fAnswerer->Forget();
            fDialogsShown = 0;
            fListed = false;

            const auto started = std::chrono::steady_clock::now();
            {
                const NSTestSupport::CPipeRelease release(path);
                switch (way.fWay)
                {
                case EWay::kCommandLine:
                    NSPlatform::CAppleEventQueue::Post(NSVostrane::MakeLaunchAppleEvent({path}));
                    PassUntilAlert();
                    break;
                case EWay::kDrop:
                {
                    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
                    const NSVostrane::CFileSpec file(&spec);
                    fEditor->AddOpenDocumentRequestFile(&file);
                    PassUntilAlert();
                    break;
                }
                case EWay::kFileOpen:
                    LookInOpenDialogs(item.fName);
                    Command(Cmd::kOpen);
                    break;
                case EWay::kOpenRecent:
                    Command(Cmd::kRecentFile);
                    break;
                case EWay::kOpenIntoSlot:
                    LookInOpenDialogs(item.fName);
                    Command(Cmd::kOpenToSlot + 1);
                    break;
                }
            }
            const auto took = std::chrono::steady_clock::now() - started;
            EXPECT_LT(took, kAtOnce) << "the open waited";

            if (way.fWay == EWay::kFileOpen || way.fWay == EWay::kOpenIntoSlot)
            {
                // Not offered: the user cannot choose it.
                EXPECT_EQ(fDialogsShown, 1);
                EXPECT_FALSE(fListed) << "the dialog offers it";
                EXPECT_TRUE(fAlertTexts.empty());
            }
            else
            {
                ASSERT_EQ(fAlertTexts.size(), 1u) << "the user is not told once";
                EXPECT_EQ(fAnswerer->Shown().back().rfind("[STOP]", 0), 0u);
                EXPECT_NE(fAlertTexts.front().find("could not be loaded"), std::string::npos)
                    << fAlertTexts.front();
                EXPECT_NE(fAlertTexts.front().find("It is not a file but a folder, a pipe, a "
                                                   "device or a socket"),
                          std::string::npos)
                    << fAlertTexts.front();
            }
            EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
            EXPECT_EQ(RecentFiles(), recentBefore);
            EXPECT_EQ(fEditor->CountWaitingDocuments(), 0u);
            if (performance != nullptr)
            {
                EXPECT_EQ(performance->GetPatch(CPatch::TSlot(1)), slotPatch);
            }
            IdlePass();
            EXPECT_EQ(Patches().GetNumberOfPatches(), patchesBefore);
            EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);

            NSVostrane::CABCWindow::CloseAll();
            CPerformanceManager::DeleteAll();
            Patches().DeleteAll();
            NSVostrane::CFileDialogWindow::SetUserStandIn({});
            LetScriptedKeysGo();
        }
    }
}

} // namespace
} // namespace NSEditorMenuTest
