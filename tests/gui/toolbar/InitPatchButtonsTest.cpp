// The main toolbar's Init 1 and Init 2 buttons, clicked with a patch in
// front: a lone patch (unedited or edited) and a local performance's slot
// stay open as they are and the default patch opens beside them; an
// instrument slot's patch is replaced in its slot. No question is asked in
// any of them, since nothing the user edited closes.

#include "tests/gui/toolbar/TBWindowFixture.h"

#include "Vostrane/Core/files/CDirSpec.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "gui/app/EditorMenuCommands.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"

#include <ostream>
#include <sstream>
#include <string>

namespace NSTBWindowTest
{
namespace
{

// The patch in front when the button is clicked.
enum class EFront
{
    kUnedited,
    kEdited,
    kLocalPerformanceSlot,
    kInstrumentSlot,
};

struct SCase
{
    int fButton; // 1 or 2
    EFront fFront;
};

void PrintTo(SCase const& c, std::ostream* out)
{
    *out << "Init" << c.fButton << "_";
    switch (c.fFront)
    {
    case EFront::kUnedited:
        *out << "Unedited";
        return;
    case EFront::kEdited:
        *out << "Edited";
        return;
    case EFront::kLocalPerformanceSlot:
        *out << "LocalPerformanceSlot";
        return;
    case EFront::kInstrumentSlot:
        *out << "InstrumentSlot";
        return;
    }
}

// The name a default patch opens with: its file's.
std::string DefaultName(int n)
{
    return "InitPatch" + std::to_string(n);
}

class InitPatchButtonsTest : public TBWindowFixture, public ::testing::WithParamInterface<SCase>
{
protected:
    static CPatchManager& Patches() { return *CPatchManager::gManager; }

    // Both default patches written to the preferences folder.
    static void StoreDefaultPatches()
    {
        for (int n = 1; n <= 2; ++n)
        {
            CPatch patch(false, nullptr);
            patch.ClearAllDirtyFlags();
            patch.SaveCopyToFile(
                *NSVostrane::CDirSpec::NewFromPreferenceFolder(DefaultName(n).c_str()));
        }
    }

    // The front patch the case asks for, its window in front.
    CPatch* MakeFront(EFront front)
    {
        switch (front)
        {
        case EFront::kUnedited:
        case EFront::kEdited:
            ClickOn(*Toolbar().GetPatchButton(0));
            break;
        case EFront::kLocalPerformanceSlot:
        {
            CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
            performance->GetPatch(CPatch::TSlot(1))->OpenPatchView(nullptr);
            break;
        }
        case EFront::kInstrumentSlot:
            PlugFirst();
            Command(NSEditorMenuCommands::kShowFocusedSlot);
            Refresh();
            break;
        }
        CPatch* top = Patches().GetTopPatch();
        if (top == nullptr)
            return nullptr;
        // Every front patch but the unedited one carries an edit.
        if (front != EFront::kUnedited)
            top->SetTextpadString("an edit");
        EXPECT_TRUE(EditsSettled() || !fPlugged);
        return top;
    }
};

TEST_P(InitPatchButtonsTest, TheButtonOpensItsDefaultPatchWithoutAQuestion)
{
    const SCase c = GetParam();
    StoreDefaultPatches();
    CPatch* front = MakeFront(c.fFront);
    ASSERT_NE(front, nullptr);
    ASSERT_EQ(front->IsEdited(), c.fFront != EFront::kUnedited);
    const bool connected = front->IsConnected();
    ASSERT_EQ(connected, c.fFront == EFront::kInstrumentSlot);
    CPerformance* performance = front->GetPerformance();
    const CPatch::TSlot slot = front->GetSlotNumber();
    const auto patches = Patches().GetNumberOfPatches();
    const auto windows = Patches().GetNumberOfPatchesWithView();
    // An answer the question would take, should one come: Don't Save.
    fSaveAnswerer->fAnswers = {NSTestSupport::CSaveAlertAnswerer::EAnswer::kDontSave};

    ClickOn(*Toolbar().GetPatchButton(c.fButton));
    if (fPlugged)
    {
        ASSERT_TRUE(EditsSettled());
    }
    IdlePass();

    EXPECT_TRUE(fSaveAnswerer->fAsked.empty()) << "asked about " << fSaveAnswerer->fAsked.front().fName;
    EXPECT_TRUE(fAnswerer->Shown().empty());
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
    CPatch* made = Patches().GetTopPatch();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFlashName(), DefaultName(c.fButton));
    if (connected)
    {
        // The slot's patch is replaced in its slot: the new one takes its
        // window's place.
        EXPECT_NE(made, front);
        EXPECT_EQ(performance->GetPatch(slot), made);
        EXPECT_TRUE(made->IsConnected());
        EXPECT_EQ(Patches().GetNumberOfPatchesWithView(), windows);
        return;
    }
    // A new local patch beside the front one, which stays open as it was.
    EXPECT_NE(made, front);
    EXPECT_FALSE(made->IsConnected());
    EXPECT_EQ(made->GetPerformance(), nullptr);
    EXPECT_EQ(Patches().GetNumberOfPatches(), patches + 1);
    EXPECT_EQ(Patches().GetNumberOfPatchesWithView(), windows + 1);
    EXPECT_TRUE(front->HasPatchView());
    EXPECT_EQ(front->IsEdited(), c.fFront != EFront::kUnedited);
    EXPECT_EQ(front->GetPerformance(), performance);
    if (performance != nullptr)
    {
        EXPECT_EQ(performance->GetPatch(slot), front);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ButtonsAndFronts, InitPatchButtonsTest,
    ::testing::Values(SCase{1, EFront::kUnedited}, SCase{1, EFront::kEdited},
                      SCase{1, EFront::kLocalPerformanceSlot}, SCase{1, EFront::kInstrumentSlot},
                      SCase{2, EFront::kUnedited}, SCase{2, EFront::kEdited},
                      SCase{2, EFront::kLocalPerformanceSlot}, SCase{2, EFront::kInstrumentSlot}),
    [](::testing::TestParamInfo<SCase> const& info)
    {
        std::ostringstream name;
        PrintTo(info.param, &name);
        return name.str();
    });

} // namespace
} // namespace NSTBWindowTest
