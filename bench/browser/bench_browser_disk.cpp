// The browser's disk page over a generated folder of 10,000 files (9,000
// patch and performance documents of mixed-case names, 1,000 other files)
// and 100 sub-folders, made in a temporary folder: each iteration reads the
// folder again (Rescan) and draws the window, which shows the first page;
// that is the figure, one display frame at most. The rest of the rows are
// then made in the list's idle passes; the slowest of those passes in a
// scan, the median over the scans (a scheduling hiccup of the machine in one
// scan is no step of the list's), is the counter "slowest_step_ms", which
// must leave the editor answering.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "bench/support/CBenchEditor.h"
#include "platform/files/CFileTypeTable.h"
#include "portable/Dialogs/Browser/CScrollHardDriveView.h"
#include "portable/File/CPrefManager.h"
#include "portable/File/DocumentTypes.h"
#include "tests/support/CTempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;

constexpr int kFiles = 10000;
constexpr int kFolders = 100;
constexpr int kOtherFiles = 1000;
constexpr s16 kWidth = 260;
constexpr s16 kHeight = 700;

// The folder: "Patch 0001.vxp", "perf 0002.VXF", ... every tenth file a
// text file; folders "Folder 001" with one document each.
void MakeTree(const CTempFolder& root)
{
    for (int i = 0; i < kFiles; ++i)
    {
        const std::string number = std::to_string(10000 + i).substr(1);
        std::string name;
        if (i % 10 == 9)
            name = "notes " + number + ".txt";
        else if (i % 3 == 0)
            name = (i % 2 ? "perf " : "Perf ") + number + ".vxf";
        else
            name = (i % 2 ? "patch " : "Patch ") + number + ".vxp";
        CTempFolder::Write(root.File(name), "");
    }
    for (int i = 0; i < kFolders; ++i)
    {
        const std::string folder = root.File("Folder " + std::to_string(1000 + i).substr(1));
        std::filesystem::create_directory(folder);
        CTempFolder::Write(folder + "/inside.vxp", "");
    }
}

class CDiskPage
{
public:
    CDiskPage()
    {
        NSPlatform::CFileTypeTable::Clear();
        kPatchFileTypeQ5.Register(kMacCreator);
        kPerformanceFileTypeQ5.Register(kMacCreator);
        MakeTree(fTree);
        fPrefs = std::make_unique<CPrefManager>();
        CPrefManager::gPrefManager = fPrefs.get();
        fPrefs->fData.fBrowserFolder = fTree.Path();

        fWindow = CABCWindow::Adopt(
            std::make_unique<CDocumentWindow>(CDocumentWindow::kGrowZoomDocumentStyle, "Bench"));
        const CGlobalRect client(100, 40, 100 + kWidth, 40 + kHeight);
        CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        const CLocalRect all(0, 0, kWidth, kHeight);
        fBackdrop->Position(&all);
        fPage = std::make_unique<CScrollHardDriveView>(fBackdrop.get());
        fPage->Position(&all);
        Draw();
    }
    ~CDiskPage()
    {
        fPage.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        CPrefManager::gPrefManager = nullptr;
    }
    CDiskPage(const CDiskPage&) = delete;
    CDiskPage& operator=(const CDiskPage&) = delete;

    CScrollHardDriveView& Page() { return *fPage; }
    void Draw()
    {
        fEditor.Application().ForceInvalidate();
        fWindow->ForcePaint();
    }

private:
    NSBenchSupport::CBenchEditor fEditor;
    CTempFolder fTree;
    std::unique_ptr<CPrefManager> fPrefs;
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CScrollHardDriveView> fPage;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void BM_DiskScanTenThousandFiles(benchmark::State& state)
{
    CDiskPage disk;
    CHardDriveView& list = disk.Page().GetList();
    std::vector<double> slowestSteps;
    std::size_t firstPage = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        disk.Page().Rescan();
        disk.Draw();
        state.SetIterationTime(MillisecondsSince(start) / 1000.0);
        firstPage = list.GetNumberOfItems();
        double slowest = 0;
        while (list.IsScanning())
        {
            const auto step = std::chrono::steady_clock::now();
            list.Idle();
            slowest = std::max(slowest, MillisecondsSince(step));
        }
        slowestSteps.push_back(slowest);
    }
    const std::size_t rows = list.GetNumberOfItems();
    if (rows != kFiles - kOtherFiles + kFolders)
        state.SkipWithError("the list does not show every folder and document");
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["first_page_rows"] = static_cast<double>(firstPage);
    std::sort(slowestSteps.begin(), slowestSteps.end());
    state.counters["slowest_step_ms"] =
        slowestSteps.empty() ? 0.0 : slowestSteps[slowestSteps.size() / 2];
}
BENCHMARK(BM_DiskScanTenThousandFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
