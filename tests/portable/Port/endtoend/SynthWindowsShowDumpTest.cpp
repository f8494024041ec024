// After a synchronisation and one idle pass, every patch window shows what
// the instrument sent: drawn whole, it equals what it shows after a forced
// set-up pass that re-reads the whole model.
#include "tests/portable/Port/endtoend/SynthEndToEndFixture.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <cstring>
#include <vector>

namespace NSSynthEndToEnd
{
namespace
{

using TPixels = std::vector<std::vector<std::uint8_t>>;

class SynthWindowsShowDump : public SynthEndToEndFixture
{
protected:
    // Every patch window drawn whole from its views as they stand, without
    // an idle pass, one entry per window in list order.
    static TPixels DrawPatchWindows()
    {
        TPixels pixels;
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        {
            NSVostrane::CABCWindow* window = NSVostrane::CABCWindow::GetEnumWindow(i);
            if (dynamic_cast<CPatchView*>(window) == nullptr || window->GetNative() == nullptr)
                continue;
            window->DrawComplete();
            const NSPlatform::CSurface& surface = window->GetNative()->Surface();
            std::vector<std::uint8_t> bytes(std::size_t(surface.Width()) * 4 *
                                            std::size_t(surface.Height()));
            for (int y = 0; y < surface.Height(); ++y)
                std::memcpy(bytes.data() + std::size_t(y) * std::size_t(surface.Width()) * 4,
                            surface.Row(y), std::size_t(surface.Width()) * 4);
            pixels.push_back(std::move(bytes));
        }
        return pixels;
    }

    // Every patch window shows as it stands what it shows after a forced
    // set-up pass that re-reads the whole model.
    void ExpectWindowsEqualAFullPass()
    {
        const TPixels afterIdle = DrawPatchWindows();
        fApp->ForceSetup();
        const TPixels afterFullPass = DrawPatchWindows();
        ASSERT_EQ(afterIdle.size(), afterFullPass.size());
        for (std::size_t i = 0; i < afterIdle.size(); ++i)
            EXPECT_TRUE(afterIdle[i] == afterFullPass[i]) << "patch window " << i;
    }

    static int CountPatchWindows()
    {
        int count = 0;
        for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
            if (dynamic_cast<CPatchView*>(NSVostrane::CABCWindow::GetEnumWindow(i)) != nullptr)
                ++count;
        return count;
    }
};

TEST_F(SynthWindowsShowDump, EveryPatchWindowShowsTheReceivedDumpsAfterOneIdlePass)
{
    Connect();
    ASSERT_NE(Synth(), nullptr);
    // The slots' patches have windows of their own.
    ASSERT_GE(CountPatchWindows(), 1);
    ExpectWindowsEqualAFullPass();
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(SynthWindowsShowDump, AReleasedSlotsWindowShowsItsNewPatchOnceItIsInStep)
{
    Connect();
    CPatchFileCurrent fresh = fRig->Protocol().fSlots[0].fDocument;
    fresh.fTextpadData.SetText("Released");
    fRig->Send(fRig->Protocol().ReleaseSlot(3, fresh, "Fresh"));
    // Idles until the patch is the instrument's, then one pass more: the
    // run of requests that fetched it has ended.
    ASSERT_TRUE(fRig->IdleUntil(
        [this]
        {
            return Patch(3) != nullptr && Patch(3)->GetFlashName() == "Fresh" &&
                   !Patch(3)->IsPatchDirty() &&
                   NSSimDocuments::PatchBody(*Patch(3), fRig->Protocol().fSlots[3].fDocument) ==
                       NSSimDocuments::DocumentBody(fRig->Protocol().fSlots[3].fDocument);
        }));
    fRig->Pass();
    ASSERT_GE(CountPatchWindows(), 1);
    ExpectWindowsEqualAFullPass();
}

} // namespace
} // namespace NSSynthEndToEnd
