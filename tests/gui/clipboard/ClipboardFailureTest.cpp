// A drop, a parameter paste or a paste check that fails on its way asks for
// the alert that names its cause once (the memory alert only where memory
// ran out), to be shown on the next idle pass, and
// changes nothing else: no module, value or undo step of either patch, and
// no drag left running.

#include "tests/gui/clipboard/ClipboardFixture.h"
#include "tests/support/FailingAllocation.h"

#include "Vostrane/Core/app/DeferredAlert.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/clipboard/CClipboard.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/FailedEditAlert.h"
#include "portable/Patch/document/GeneralErrorAlert.h"
#include "tests/support/CTestModuleBuilder.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;
using NSFile_V7::kVoiceArea;
using NSTestSupport::ClipboardFixture;
using NSTestSupport::Snapshot;

// A test type whose panels refuse to give their custom data while
// gRefuse is set.
constexpr u8 kFragileType = 211;

// Acts as a plain CPanel until gRefuse is set, then throws a std::runtime_error. That is a failure
// other than running out of memory, so the row that uses it expects kChangeNotMadeAlertID and not
// the general error alert.
class CFragilePanel : public CPanel
{
public:
    using CPanel::CPanel;
    // Static because the panels are made by the builder, where a test holds no instance to switch.
    // The value therefore outlives a single test, and TearDown clears it.
    static inline bool gRefuse = false;
    void GetCustomData(NSFile_V7::CCustomData& data) const override
    {
        if (gRefuse)
            throw std::runtime_error("custom data refused");
        CPanel::GetCustomData(data);
    }
};

// Makes modules whose only peculiarity is their panel. The builder hands itself to the panel it
// builds, so it has to stay registered while such modules exist.
class CFragileModuleBuilder : public NSTestSupport::CTestModuleBuilder
{
public:
    CFragileModuleBuilder()
    {
        SetType(kFragileType);
        SetName("Fragile");
    }
    std::unique_ptr<CPanel> BuildPanel() const override
    {
        return std::make_unique<CFragilePanel>(nullptr, *this, 0, 0);
    }
};

class ClipboardFailureTest : public ClipboardFixture
{
protected:
    void SetUp() override
    {
        ClipboardFixture::SetUp();
        // Registered after the base SetUp, which starts the editor and already uses the same
        // factory for its heavy module type.
        CModuleFactory::gFactory->RegisterModuleBuilder(std::make_unique<CFragileModuleBuilder>(),
                                                        CModuleFactory::kByTypeOnly);
    }
    void TearDown() override
    {
        // These three are globals that the next test would inherit. They are reset before the base
        // TearDown, so that closing the windows and stopping the editor run without a forced
        // failure or a waiting alert.
        CFragilePanel::gRefuse = false;
        NSFailingAllocation::gFailIn = 0;
        NSVostrane::gDeferredAlertID = 0;
        ClipboardFixture::TearDown();
    }

    // Oscillator 1 of the left voice area copied in a variation, oscillator
    // 4 selected.
    void CopyOscillatorOneInto(u8 variation)
    {
        // The order matters: the copy is taken from the selection, so oscillator 1 must be copied
        // before the selection moves on to 4. Both are of kOscType, so the types match and a
        // parameter paste gets past the type comparison.
        Select(Left(), kVoiceArea, {1});
        Clipboard().CopySelection(&Left().GetSelection(), variation);
        Select(Left(), kVoiceArea, {4});
    }
    // A fragile module of the left voice area copied and pasted by keyboard
    // onto the right voice canvas, the mouse over it.
    void PasteFragileModuleOverTheRightPatch()
    {
        // Id 20 is free beside 1, 2 and 4, and column 4 keeps column 1 empty, where EmptyPointOf
        // looks for its point.
        AddModule(Left(), kVoiceArea, kFragileType, 20, 4, 0);
        Select(Left(), kVoiceArea, {20});
        Clipboard().CopySelection(&Left().GetSelection(), 0);
        CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
        // The mouse is put over the canvas before the paste begins. The move by one pixel
        // afterwards is enough to make the canvas the target, unlike a toolbar insert, which waits
        // for a longer way.
        MoveTo(*canvas, EmptyPointOf(*canvas), 0);
        Clipboard().BeginKeybPasteOperation(Left().GetPatchView()->GetRootView());
        MoveTo(*canvas, Offset(EmptyPointOf(*canvas), 1, 1), 0);
        ASSERT_EQ(Clipboard().GetCurrentTarget(), canvas);
        // Modules stand prepared for the target, so copying and preparing have worked and the
        // failure can only come from the drop itself.
        ASSERT_NE(Clipboard().GetPrepared(), nullptr);
        ASSERT_FALSE(Clipboard().GetPrepared()->empty());
    }
    void DropOnTheRightPatch()
    {
        CPatchBackground* canvas = Canvas(Right(), kVoiceArea);
        // The refusal covers just the release and its two loop passes. The release is at the point
        // of the last move, so the target stays the same up to the drop.
        CFragilePanel::gRefuse = true;
        ReleaseAt(*canvas, Offset(EmptyPointOf(*canvas), 1, 1), 0);
        CFragilePanel::gRefuse = false;
    }
    // The values of parameter 0 of every left voice module in variation 0.
    std::vector<u8> LeftValues() const
    {
        std::vector<u8> values;
        // A module without parameters counts as 0, which keeps one entry for each module. A module
        // added or removed thus changes the length of the result as well.
        for (CModule const* module : Left().GetPatchData(kVoiceArea))
            values.push_back(module->GetNoOfParams() > 0 ? module->GetParamValue(0, 0) : 0);
        return values;
    }
};

// Declared ahead because the two types need each other: the functions in SFailureCase take the
// fixture, and the fixture takes SFailureCase as its parameter type.
class ClipboardFailureCaseTest;

// One row of the table. fPrepare has to succeed and may change the patches, since the test takes
// its snapshots after it; fFail then runs the one operation that fails.
struct SFailureCase
{
    const char* fName;
    std::function<void(ClipboardFailureCaseTest&)> fPrepare;
    std::function<void(ClipboardFailureCaseTest&)> fFail;
    // The alert that names the cause: memory only where memory ran out.
    long fAlert;
};

// GoogleTest finds this by argument-dependent lookup and prints the row by its words instead of
// its bytes.
void PrintTo(SFailureCase const& c, std::ostream* out)
{
    *out << c.fName;
}

// The lambdas of the table are not members of the fixture, so they cannot call its protected
// helpers; the public functions here pass the calls on.
class ClipboardFailureCaseTest : public ClipboardFailureTest,
                                 public ::testing::WithParamInterface<SFailureCase>
{
public:
    // The table rows reach the fixture through these.
    void CopyInto(u8 variation) { CopyOscillatorOneInto(variation); }
    void PasteFragile() { PasteFragileModuleOverTheRightPatch(); }
    void DropFragile() { DropOnTheRightPatch(); }
    CClipboard& Board() const { return Clipboard(); }
    CPatch& LeftPatch() const { return Left(); }
};

TEST_P(ClipboardFailureCaseTest, AsksForTheAlertOnceAndChangesNothingElse)
{
    SFailureCase const& c = GetParam();
    c.fPrepare(*this);
    // Taken after fPrepare, because the drop case adds module 20 to the left voice area, which
    // would otherwise look like a change made by the failure.
    const Snapshot left = Modules(Left(), kVoiceArea);
    const Snapshot right = Modules(Right(), kVoiceArea);
    const std::vector<u8> values = LeftValues();
    // Whatever the preparation may have asked for is dropped, so an alert found below comes from
    // fFail.
    NSVostrane::gDeferredAlertID = 0;

    c.fFail(*this);

    // Taking the alert uses up the request. The three passes that follow give the program the
    // chance to ask again, and the id must still be 0 after them.
    EXPECT_EQ(NSVostrane::TakeDeferredAlert(), c.fAlert) << c.fName;
    Passes(3);
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0) << "asked for once";
    EXPECT_FALSE(Clipboard().IsDragging());
    EXPECT_FALSE(Left().AnyUndo());
    EXPECT_FALSE(Right().AnyUndo());
    EXPECT_EQ(Modules(Left(), kVoiceArea), left);
    EXPECT_EQ(Modules(Right(), kVoiceArea), right);
    EXPECT_EQ(LeftValues(), values);
    for (CPatchBackground* canvas : AllCanvases())
    {
        // A canvas is scrolled automatically while it is the target of a drag, so one still
        // scrolling would show that the failed drop never left its target.
        EXPECT_FALSE(canvas->IsAutoScrollOn());
    }
}

// The two rows with a forced allocation failure expect kGeneralErrorAlertID, the other two
// kChangeNotMadeAlertID. The second row copies in variation 10, and the failure shows only when
// PasteParams looks for the values.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipboardFailureCaseTest,
    ::testing::Values(SFailureCase{"a drop whose modules cannot be read",
                                   [](ClipboardFailureCaseTest& t) { t.PasteFragile(); },
                                   [](ClipboardFailureCaseTest& t) { t.DropFragile(); },
                                   kChangeNotMadeAlertID},
                      SFailureCase{"a parameter paste of a variation the copy does not hold",
                                   [](ClipboardFailureCaseTest& t) { t.CopyInto(10); },
                                   [](ClipboardFailureCaseTest& t)
                                   { t.Board().PasteParams(&t.LeftPatch()); },
                                   kChangeNotMadeAlertID},
                      SFailureCase{"a parameter paste without memory",
                                   [](ClipboardFailureCaseTest& t) { t.CopyInto(0); },
                                   [](ClipboardFailureCaseTest& t)
                                   {
                                       // Switched on directly before the call and off directly
                                       // after it, so that neither the preparation nor the checks
                                       // of the test meet the forced failure.
                                       NSFailingAllocation::gFailIn = 1;
                                       t.Board().PasteParams(&t.LeftPatch());
                                       NSFailingAllocation::gFailIn = 0;
                                   },
                                   kGeneralErrorAlertID},
                      SFailureCase{"a paste check without memory",
                                   [](ClipboardFailureCaseTest& t) { t.CopyInto(0); },
                                   [](ClipboardFailureCaseTest& t)
                                   {
                                       NSFailingAllocation::gFailIn = 1;
                                       // The result is kept in a local and checked once allocation
                                       // works again, because the assertion itself may allocate. A
                                       // check that fails must answer false as well as ask for the
                                       // alert.
                                       const bool valid =
                                           t.Board().ValidatePasteParams(&t.LeftPatch());
                                       NSFailingAllocation::gFailIn = 0;
                                       EXPECT_FALSE(valid);
                                   },
                                   kGeneralErrorAlertID}),
    NSTestSupport::SPrintedWordsName());

// The same paths without a failure ask for no alert.
TEST_F(ClipboardFailureTest, APasteCheckAndAParameterPasteThatSucceedAskForNoAlert)
{
    CopyOscillatorOneInto(0);
    NSVostrane::gDeferredAlertID = 0;
    EXPECT_TRUE(Clipboard().ValidatePasteParams(&Left()));
    Clipboard().PasteParams(&Left());
    // The undo step proves that the paste really took place; without it, a paste that did nothing
    // would also pass as one without an alert.
    EXPECT_TRUE(Left().AnyUndo());
    EXPECT_EQ(NSVostrane::gDeferredAlertID, 0);
}

} // namespace
