// When a patch asks to be saved before it closes: a local patch that was
// edited and not saved since; never a patch in a performance, as a slot's
// patch is held by the instrument.
#include "PatchDocumentFixture.h"

#include <gtest/gtest.h>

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

TEST_F(NeedToBeSavedTest, OnlyAnEditedUnsavedLocalPatchAsks)
{
    struct SCase
    {
        EBinding binding;
        EHistory history;
        bool expected;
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
    };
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
        if (c.history != EHistory::kClean)
            patch.SetEdited();
        if (c.binding == EBinding::kLeftItsSlot)
            patch.Disconnect();
        // A successful save clears the edited flag.
        if (c.history == EHistory::kSaved)
            patch.ClearEditedFlag();
        EXPECT_EQ(patch.NeedToBeSaved(), c.expected)
            << "binding " << int(c.binding) << ", history " << int(c.history);
    }
}

} // namespace
} // namespace NSPatchDocumentTest
