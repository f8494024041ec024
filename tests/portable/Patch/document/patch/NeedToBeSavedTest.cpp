// When a patch asks to be saved before it closes: a local patch that was
// edited and not saved since, nor had its window opened or closed since;
// never a patch in a performance, as a slot's patch is held by the
// instrument.
#include "PatchDocumentFixture.h"

#include "gui/PatchWindow/CPatchBkgBitmap.h"

#include <gtest/gtest.h>

#include <memory>

namespace NSPatchDocumentTest
{
namespace
{

class NeedToBeSavedTest : public PatchDocumentFixture
{
};

enum class EBinding
{
    kLocal,
    kLocalPerformance,
    kSynthSlot,
    kLeftItsSlot // bound to a synth slot, then disconnected
};

enum class EHistory
{
    kClean,
    kEdited,
    kSaved // edited, then saved
};

// The patch's window around the edit.
enum class EWindow
{
    kNone,
    kOpenDuring, // opened before the edit and still open
    kOpensAfter, // opened after the edit
    kClosesAfter // opened before the edit, closed after it
};

TEST_F(NeedToBeSavedTest, OnlyAnEditedUnsavedLocalPatchAsks)
{
    struct SCase
    {
        EBinding binding;
        EHistory history;
        bool expected;
        EWindow window = EWindow::kNone;
    };
    const SCase cases[] = {
        {EBinding::kLocal, EHistory::kClean, false},
        {EBinding::kLocal, EHistory::kEdited, true},
        {EBinding::kLocal, EHistory::kSaved, false},
        {EBinding::kLocalPerformance, EHistory::kClean, false},
        {EBinding::kLocalPerformance, EHistory::kEdited, false},
        {EBinding::kLocalPerformance, EHistory::kSaved, false},
        {EBinding::kSynthSlot, EHistory::kClean, false},
        {EBinding::kSynthSlot, EHistory::kEdited, false},
        {EBinding::kSynthSlot, EHistory::kSaved, false},
        {EBinding::kLeftItsSlot, EHistory::kClean, false},
        {EBinding::kLeftItsSlot, EHistory::kEdited, true},
        {EBinding::kLeftItsSlot, EHistory::kSaved, false},
        // Opening or closing the window clears the edited flag.
        {EBinding::kLocal, EHistory::kEdited, true, EWindow::kOpenDuring},
        {EBinding::kLocal, EHistory::kEdited, false, EWindow::kOpensAfter},
        {EBinding::kLocal, EHistory::kEdited, false, EWindow::kClosesAfter},
        {EBinding::kLocal, EHistory::kClean, false, EWindow::kOpensAfter},
        {EBinding::kLocal, EHistory::kClean, false, EWindow::kClosesAfter},
    };
    // The canvases' shared background, which a patch window draws from.
    const bool ownBackground = CPatchBkgBitmap::gPatchBkgBitmap == nullptr;
    if (ownBackground)
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
    for (SCase const& c : cases)
    {
        CPatch patch(false, nullptr);
        patch.ClearAllDirtyFlags();
        switch (c.binding)
        {
        case EBinding::kLocal:
            break;
        case EBinding::kLocalPerformance:
            patch.ConnectPerformance(&fLocalPerformance, CPatch::TSlot{0});
            break;
        case EBinding::kSynthSlot:
        case EBinding::kLeftItsSlot:
            patch.ConnectSynth(&ConnectedSynth(), CPatch::TSlot{1}, false);
            break;
        }
        if (c.window == EWindow::kOpenDuring || c.window == EWindow::kClosesAfter)
            patch.OpenPatchView(nullptr);
        if (c.history != EHistory::kClean)
            patch.SetEdited();
        if (c.window == EWindow::kOpensAfter)
            patch.OpenPatchView(nullptr);
        if (c.window == EWindow::kClosesAfter)
            patch.DestroyPatchView();
        if (c.binding == EBinding::kLeftItsSlot)
            patch.Disconnect();
        // A successful save clears the edited flag.
        if (c.history == EHistory::kSaved)
            patch.ClearEditedFlag();
        EXPECT_EQ(patch.NeedToBeSaved(), c.expected)
            << "binding " << int(c.binding) << ", history " << int(c.history) << ", window "
            << int(c.window);
        patch.DestroyPatchView();
    }
    if (ownBackground)
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
}

} // namespace
} // namespace NSPatchDocumentTest
