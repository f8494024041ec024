// The patch page of the browser for an instrument whose 32 patch banks hold
// 128 patches each, connected through the real port manager: each iteration
// opens the next bank by a click on its header (the previous one closes), so
// that every bank is open in turn, and the page is rebuilt from the flash
// data (32 headers and 128 entries) and drawn. The goal is one display frame.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "bench/support/CBenchEditor.h"
#include "platform/clock/CHeadlessClock.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CFlashListView.h"
#include "portable/Dialogs/Browser/CScrollFlashListView.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Port/CFlashData.h"
#include "portable/Port/CPortManager.h"
#include "tests/sim/CSimSynthRig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using namespace NSVostrane;

constexpr int kBanks = 32;
constexpr int kLocations = 128;
constexpr s16 kWidth = 260;
constexpr s16 kHeight = 600;

// A connected instrument with full patch banks, its directory read, and a
// window holding the patch page.
class CConnectedPage
{
public:
    CConnectedPage()
    {
        fPatches = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatches.get();
        fEditor.Application().fOnIdle = []
        {
            if (CPortManager::gManager != nullptr)
                CPortManager::gManager->Idle();
        };
        auto& clock = dynamic_cast<NSPlatform::CHeadlessClock&>(NSPlatform::CClock::Current());
        fRig = std::make_unique<CSimSynthRig>(clock);
        fRig->fIdle = [this] { fEditor.Application().Idle(); };
        for (int bank = 0; bank < kBanks; ++bank)
            for (int location = 0; location < kLocations; ++location)
                fRig->Protocol().fFlash.Put(
                    EFlashFileType::kPatch,
                    CFlashEntry(CFlashEntry::TBank(static_cast<unsigned char>(bank)),
                                CFlashEntry::TLocation(static_cast<unsigned char>(location))),
                    "Patch " + std::to_string(bank * kLocations + location),
                    static_cast<NSFile_V11::ECategory>(location % 16));
        fRig->Plug();
        if (!fRig->Synchronise())
            throw std::runtime_error("the synchronisation did not end");
        CFlashData* flash =
            fRig->Manager().GetFlashData(CSimSynthRig::kPort, EFlashFileType::kPatch);
        if (flash == nullptr || !fRig->IdleUntil([flash] { return !flash->IsIncomplete(); }))
            throw std::runtime_error("the directory was not read");

        fWindow = CABCWindow::Adopt(
            std::make_unique<CDocumentWindow>(CDocumentWindow::kGrowZoomDocumentStyle, "Bench"));
        const CGlobalRect client(100, 60, 100 + kWidth, 60 + kHeight);
        CGlobalRect frame;
        fWindow->ClientToFrame(&client, &frame);
        fWindow->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<CSolidColorGroupView>(fWindow->GetRootView());
        const CLocalRect all(0, 0, kWidth, kHeight);
        fBackdrop->Position(&all);
        fPage = std::make_unique<CScrollFlashListView>(fBackdrop.get(), EFlashFileType::kPatch);
        fPage->Position(&all);
        Draw();
    }
    ~CConnectedPage()
    {
        fPage.reset();
        fBackdrop.reset();
        CABCWindow::CloseAll();
        fRig.reset();
        fPatches->DeleteAll();
        CPerformanceManager::DeleteAll();
        CPatchManager::gManager = nullptr;
    }
    CConnectedPage(const CConnectedPage&) = delete;
    CConnectedPage& operator=(const CConnectedPage&) = delete;

    CFlashListView& List() { return fPage->GetList(); }

    // A click on the header of the bank, as its row makes it: the list is
    // rebuilt in the set-up pass the click ends with.
    void ClickHeader(int bank)
    {
        const std::string caption = CFlashListView::MakeBankName(bank);
        CFlashListView& list = List();
        for (std::size_t i = 0; i < list.GetNumberOfItems(); ++i)
            if (list.GetItem(i)->GetCaption() == caption)
            {
                list.ItemClicked(list.GetItem(i)->GetView());
                return;
            }
        throw std::runtime_error("no header " + caption);
    }
    // The graphics update and the drawing of the window.
    void Draw()
    {
        fEditor.Application().ForceInvalidate();
        fWindow->ForcePaint();
    }

private:
    NSBenchSupport::CBenchEditor fEditor;
    std::unique_ptr<CPatchManager> fPatches;
    std::unique_ptr<CSimSynthRig> fRig;
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CScrollFlashListView> fPage;
};

void BM_RebuildPatchPage(benchmark::State& state)
{
    CConnectedPage page;
    int bank = 0;
    std::size_t rows = 0;
    for (auto _ : state)
    {
        bank = (bank + 1) % kBanks;
        page.ClickHeader(bank);
        page.Draw();
        rows = page.List().GetNumberOfItems();
    }
    if (rows != kBanks + kLocations)
        state.SkipWithError("the open bank does not show all its entries");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RebuildPatchPage)->Unit(benchmark::kMillisecond);

} // namespace
