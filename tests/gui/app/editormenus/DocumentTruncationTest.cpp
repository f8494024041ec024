// A document cut short, opened every way the editor opens documents: each
// way tells the user with the file error alert "File corrupt.", opens
// nothing, and leaves the recent files as they were.
#include "EditorMenuFixture.h"

#include "Vostrane/Core/app/AppleEventHandlers.h"
#include "gui/app/EditorMenuCommands.h"
#include "platform/process/CAppleEventQueue.h"
#include "portable/File/CPrefManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace NSEditorMenuTest
{
namespace
{

namespace Cmd = NSEditorMenuCommands;

// Loop passes the desktop's requests may take before the test gives up.
constexpr int kMaxPasses = 50;

// Where a document is cut: the number of its bytes kept, found in the
// document as written.
struct SCut
{
    const char* fName;
    std::function<std::size_t(std::string const&)> fKept;
};

// The end of the document's n-th text line (1 to 4), after its CR LF, less
// `less` bytes.
SCut AfterLine(const char* name, int n, std::size_t less = 0)
{
    return {name, [n, less](std::string const& bytes)
            {
                std::size_t end = 0;
                for (int line = 0; line < n; ++line)
                    end = bytes.find("\r\n", end) + 2;
                return end - less;
            }};
}

class DocumentTruncationTest : public EditorMenuFixture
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

    // A performance document in the documents folder, written by the
    // editor; answers its path.
    std::string WritePerformance(std::string const& name)
    {
        CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
        const NSPlatform::SFileSpec file{fDocuments.Path(), name};
        performance->SaveToFile(NSVostrane::CFileSpec(&file));
        CPerformanceManager::DeleteAll();
        Patches().DeleteAll();
        return file.Path();
    }

    // Loop passes until an alert was shown (bounded).
    void PassUntilAlert()
    {
        for (int pass = 0; pass < kMaxPasses && fAlertTexts.empty(); ++pass)
            IdlePass();
    }

    // The ways of opening a document named by its file system name in the
    // documents folder, at its path.
    void OpenFromCommandLine(std::string const& path)
    {
        NSPlatform::CAppleEventQueue::Post(NSVostrane::MakeLaunchAppleEvent({path}));
        PassUntilAlert();
    }
    void OpenByDrop(std::string const& path)
    {
        const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
        const NSVostrane::CFileSpec file(&spec);
        fEditor->AddOpenDocumentRequestFile(&file);
        PassUntilAlert();
    }
    void OpenFromFileMenu(std::string const& name)
    {
        ChooseInOpenDialogs(name);
        Command(Cmd::kOpen);
    }
    void OpenRecent(std::string const& path)
    {
        CPrefManager::gPrefManager->AddRecentFileName(path, 0, 0);
        Prepare();
        fRecentBefore = RecentFiles();
        Command(Cmd::kRecentFile);
    }
    void OpenIntoSlot(std::string const& name)
    {
        ChooseInOpenDialogs(name);
        Command(Cmd::kOpenToSlot + 1);
    }

    // The keys a file dialog's user stand-in scripted and its dialog did not
    // take (the Escape kept for a dialog a broken script leaves open) are
    // let go with no dialog open, so that none reaches the next dialog.
    void LetScriptedKeysGo()
    {
        for (int pass = 0; pass < kMaxPasses * 10 && fSystem->HasScriptedInput(); ++pass)
        {
            fClock.AdvanceTicks(kKeyStep);
            fEditor->DriveCompleteEventLoop();
        }
        EXPECT_FALSE(fSystem->HasScriptedInput());
    }

    std::vector<std::string> fRecentBefore;
};

TEST_F(DocumentTruncationTest, EveryWayOfOpeningTellsThatACutDocumentIsCorrupt)
{
    const std::string earlier = WriteDocument("Earlier.vxp");
    CPrefManager::gPrefManager->AddRecentFileName(earlier, 0, 0);
    const std::string patchBytes = CTempFolder::Read(WriteDocument("Whole.vxp"));
    const std::string performanceBytes = CTempFolder::Read(WritePerformance("Whole.vxf"));
    ASSERT_GT(patchBytes.size(), 200u);
    ASSERT_GT(performanceBytes.size(), 200u);

    const SCut cuts[] = {
        AfterLine("after the format line", 1),
        AfterLine("the format line without its line end", 1, 2),
        AfterLine("inside the type line", 2, 5),
        AfterLine("after the type line", 2),
        AfterLine("inside the version line", 3, 3),
        AfterLine("after the version line", 3),
        AfterLine("the version line without its LF", 3, 1),
        AfterLine("inside the build line", 4, 4),
        AfterLine("after the build line", 4),
        {"inside the file header",
         [](std::string const& b) { return AfterLine("", 4).fKept(b) + 3; }},
        {"in the middle of the body", [](std::string const& b) { return b.size() / 2; }},
        {"before the last body byte", [](std::string const& b) { return b.size() - 3; }},
        {"before the byte sum", [](std::string const& b) { return b.size() - 2; }},
        {"inside the byte sum", [](std::string const& b) { return b.size() - 1; }},
    };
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
    struct SDocument
    {
        const char* fName;
        std::string const& fBytes;
        const char* fExtension;
    };
    const SDocument documents[] = {{"a patch", patchBytes, ".vxp"},
                                   {"a performance", performanceBytes, ".vxf"}};

    int run = 0;
    for (SDocument const& document : documents)
        for (SCut const& cut : cuts)
            for (SWay const& way : ways)
            {
                // A slot takes patches only: its dialog lists no performance.
                if (way.fWay == EWay::kOpenIntoSlot && document.fExtension == std::string(".vxf"))
                    continue;
                SCOPED_TRACE(std::string(document.fName) + ", cut " + cut.fName + ", opened by " +
                             way.fName);
                const std::size_t kept = cut.fKept(document.fBytes);
                ASSERT_LT(kept, document.fBytes.size());
                const std::string name = "Cut " + std::to_string(++run) + document.fExtension;
                const std::string path = fDocuments.File(name);
                CTempFolder::Write(path, document.fBytes.substr(0, kept));

                // The recent files hold at least an earlier document; a
                // performance in front takes a patch into its slot.
                fRecentBefore = RecentFiles();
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

                switch (way.fWay)
                {
                case EWay::kCommandLine:
                    OpenFromCommandLine(path);
                    break;
                case EWay::kDrop:
                    OpenByDrop(path);
                    break;
                case EWay::kFileOpen:
                    OpenFromFileMenu(name);
                    break;
                case EWay::kOpenRecent:
                    OpenRecent(path);
                    break;
                case EWay::kOpenIntoSlot:
                    OpenIntoSlot(name);
                    break;
                }

                ASSERT_EQ(fAlertTexts.size(), 1u) << "the user is not told once";
                EXPECT_EQ(fAnswerer->Shown().back().rfind("[STOP]", 0), 0u);
                EXPECT_NE(fAlertTexts.front().find("could not be loaded"), std::string::npos)
                    << fAlertTexts.front();
                EXPECT_NE(fAlertTexts.front().find("File corrupt."), std::string::npos)
                    << fAlertTexts.front();
                EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
                EXPECT_EQ(RecentFiles(), fRecentBefore);
                EXPECT_EQ(fEditor->CountWaitingDocuments(), 0u);
                if (performance != nullptr)
                {
                    EXPECT_EQ(performance->GetPatch(CPatch::TSlot(1)), slotPatch);
                }
                IdlePass();
                EXPECT_EQ(Patches().GetNumberOfPatches(), patchesBefore);

                NSVostrane::CABCWindow::CloseAll();
                CPerformanceManager::DeleteAll();
                Patches().DeleteAll();
                std::filesystem::remove(path);
                LetScriptedKeysGo();
            }
}

} // namespace
} // namespace NSEditorMenuTest
