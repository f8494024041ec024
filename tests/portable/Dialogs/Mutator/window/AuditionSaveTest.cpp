// Save writes what is heard: a child of the mutator auditioned in the audition
// variation (which documents do not hold), and any later edit of it with the
// mutator open or closed, goes into the document variation focused before the
// audition as one undo step, then the document is written. Until then the
// patch is marked edited and closing asks. Each row is a user's walk on a
// saved patch in its real window with the real mutator window; the document
// is read back into a patch of its own and compared with what was heard.

#include "tests/portable/Dialogs/Mutator/window/MutaWindowFixture.h"

#include "Vostrane/Core/files/CFileSpec.h"
#include "gui/PatchWindow/CPatchView.h"
#include "gui/widgets/CTextPushButton.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "platform/files/SFileSpec.h"
#include "platform/window/CNativeWindow.h"
#include "portable/File/CPatchFile.h"
#include "portable/File/CPatchFilePort.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "tests/support/CSaveAlertAnswerer.h"
#include "tests/support/CTempFolder.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace NSMutaWindowTest
{
namespace
{

using EAnswer = NSTestSupport::CSaveAlertAnswerer::EAnswer;

class AuditionSaveTest;

struct SWalk
{
    const char* fName;
    // The document variation focused when the patch is saved before the
    // walk: the one the audition is folded into.
    u8 fDocumentVariation;
    // What the user does after the save; the audition variation is focused
    // at its end.
    std::function<void(AuditionSaveTest&)> fWalk;
};

std::ostream& operator<<(std::ostream& out, SWalk const& walk)
{
    return out << walk.fName;
}

class AuditionSaveTest : public MutaWindowFixture, public ::testing::WithParamInterface<SWalk>
{
public:
    // ---- The user's steps
    void ClickRandomize() { ClickView(Back().RandomizeButton()); }
    // Every parameter that may mutate does (the fixed random fraction lies
    // above the default probability).
    void ClickMutate()
    {
        fPatch->GetMutaSynthData().SetMutationProbability(1.0);
        ClickView(Back().MutateButton());
    }
    void CloseMutator()
    {
        TToggler::Toggle();
        Pump(3);
        ASSERT_EQ(TToggler::GetFloater(), nullptr);
    }
    // One step up of the oscillator's first parameter that can still rise,
    // by its control on the panel, in the focused variation.
    void TurnKnob()
    {
        CModule const& osc = *fPatch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(1);
        const u8 variation = fPatch->GetFocusedParamSetting();
        for (u8 p = 0; p < osc.GetNoOfParams(); ++p)
        {
            CPnlControl* control = fPatch->GetControllerFromParamSpec(
                NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 1, p));
            const u8 value = osc.GetParamValue(p, variation);
            if (control == nullptr || value >= osc.GetMaxParam(p))
                continue;
            CControlContainerInterface& panel = *control->GetContainer();
            panel.CtrlClick(control);
            panel.CtrlRequestParamChange(control, static_cast<u8>(value + 1));
            panel.CtrlRelease(control);
            Pump(2);
            return;
        }
        ADD_FAILURE() << "no parameter of the oscillator can be raised";
    }
    // A copy of the document variation in the mother's box, then saved: the
    // mutator has a parent and the patch is unedited.
    void FillMotherAndSave()
    {
        Fill(*fPatch, Population(6), fPatch->GetFocusedParamSetting());
        Pump(2);
        ASSERT_TRUE(fPatch->SavePatch());
        Pump(2);
    }

protected:
    void SetUp() override
    {
        MutaWindowFixture::SetUp();
        fPatch = &OpenPatch();
        const NSPlatform::SFileSpec file = NSPlatform::FileSpecFromPath(fFolder.File("Sound.vxp"));
        fSpec = std::make_unique<NSVostrane::CFileSpec>(&file);
        fPatch->InternalSetFocusedParamSetting(GetParam().fDocumentVariation);
        // A saved patch: its document, its name, nothing edited.
        ASSERT_TRUE(fPatch->SaveToFile(*fSpec));
        Pump(2);
        ASSERT_FALSE(fPatch->IsEdited());
        OpenMutator();
    }

    // The user's click at the centre of a control, taken in by the loop.
    void ClickView(NSVostrane::CView const& view)
    {
        const NSVostrane::CLocalPoint p = Centre(view);
        Send(NSTestSupport::MotionEventAt(Window(), p.fX, p.fY));
        Send(NSTestSupport::LeftButtonEventAt(Window(), true, p.fX, p.fY));
        Send(NSTestSupport::LeftButtonEventAt(Window(), false, p.fX, p.fY));
        fClock.AdvanceTicks(120);
        Pump(2);
    }

    // Every value of the variation, module after module (patch settings,
    // voice and FX areas), each module opened by its id.
    static std::vector<int> ValuesOf(CPatch const& patch, u8 variation)
    {
        std::vector<int> values;
        for (NSFile_V7::EContext context :
             {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
            for (auto const& module : patch.GetPatchData(context))
            {
                values.push_back(-1 - module->GetModuleID());
                for (u8 p = 0; p < module->GetNoOfParams(); ++p)
                    values.push_back(module->GetParamValue(p, variation));
            }
        return values;
    }
    // What is heard: the focused variation's values.
    static std::vector<int> Heard(CPatch const& patch)
    {
        return ValuesOf(patch, patch.GetFocusedParamSetting());
    }

    std::string DocumentBytes() const { return fFolder.ReadFile("Sound.vxp"); }
    // The document read back into a patch of its own, as opening it does.
    std::unique_ptr<CPatch> Reopen() const
    {
        std::unique_ptr<CFileData> const data = CPatchFilePort().Load(*fSpec, nullptr);
        auto patch = std::make_unique<CPatch>(false, nullptr);
        patch->LoadFromFile(CPatchFileCurrent(*data), *fSpec);
        return patch;
    }

    bool TitleMarked() const
    {
        return fPatch->GetPatchView()->GetNative()->ShownTitle().starts_with("* ");
    }
    // The mark as the model and the window show it.
    void ExpectMark(bool marked, std::string const& when)
    {
        SCOPED_TRACE(when);
        Pump(2);
        EXPECT_EQ(fPatch->IsEdited(), marked);
        EXPECT_EQ(fPatch->NeedToBeSaved(), marked);
        EXPECT_EQ(TitleMarked(), marked) << fPatch->GetPatchView()->GetNative()->ShownTitle();
    }
    // A request to close the window, the question answered with Cancel:
    // whether it was asked. The window stays either way when asked.
    bool CloseAsks()
    {
        NSTestSupport::CSaveAlertAnswerer answerer(*fApp, {EAnswer::kCancel});
        fPatch->ViewTryClosing();
        Pump(4);
        return answerer.fAsked.size() == 1;
    }

    CTempFolder fFolder;
    std::unique_ptr<NSVostrane::CFileSpec> fSpec;
    CPatch* fPatch = nullptr;
};

TEST_P(AuditionSaveTest, SaveWritesWhatIsHeardAsOneUndoStepAndTheMarkAndQuestionHoldUntilThen)
{
    const u8 document = GetParam().fDocumentVariation;
    GetParam().fWalk(*this);
    if (HasFatalFailure())
        return;
    Pump(2);
    ASSERT_EQ(fPatch->GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);
    const std::vector<int> heard = Heard(*fPatch);
    const std::vector<int> before = ValuesOf(*fPatch, document);
    ASSERT_NE(heard, before) << "the walk changes what is heard";
    const std::string oldBytes = DocumentBytes();

    // Unsaved: marked, and closing asks (Cancel keeps the window).
    ExpectMark(true, "after the walk");
    EXPECT_TRUE(CloseAsks());
    ASSERT_TRUE(fPatch->HasPatchView());

    CUndoRedoPair const* lastBeforeSave = Newest(*fPatch);
    const CMutaBoxSpec marker = fPatch->GetMutaSynthData().GetFocus();
    ASSERT_TRUE(fPatch->SavePatch());
    ExpectMark(false, "after the save");

    // The document holds what was heard, in the variation focused before
    // the audition, which the patch now focuses.
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), document);
    EXPECT_EQ(Heard(*fPatch), heard);
    EXPECT_TRUE(DocumentBytes() != oldBytes) << "the document is written anew";
    {
        std::unique_ptr<CPatch> const reopened = Reopen();
        EXPECT_EQ(reopened->GetFocusedParamSetting(), document);
        EXPECT_EQ(Heard(*reopened), heard);
    }

    // The fold is one undo step: undone, the variation has its old values
    // and the audition is back with its marker; redone, the fold again.
    fPatch->Undo();
    Pump(2);
    EXPECT_EQ(Newest(*fPatch), lastBeforeSave);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);
    EXPECT_EQ(ValuesOf(*fPatch, document), before);
    EXPECT_EQ(Heard(*fPatch), heard);
    EXPECT_EQ(fPatch->GetMutaSynthData().GetFocus(), marker);
    ExpectMark(true, "after the undo");
    fPatch->Redo();
    Pump(2);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), document);
    EXPECT_EQ(ValuesOf(*fPatch, document), heard);

    // Saved again with nothing left to fold: the same document, and closing
    // asks nothing.
    const std::string savedBytes = DocumentBytes();
    ASSERT_TRUE(fPatch->SavePatch());
    ExpectMark(false, "after the second save");
    EXPECT_TRUE(DocumentBytes() == savedBytes) << "the same document";
    EXPECT_FALSE(CloseAsks());
}

const SWalk kWalks[] = {
    {"Randomize", 0, [](AuditionSaveTest& t) { t.ClickRandomize(); }},
    {"RandomizeFromVariation3", 3, [](AuditionSaveTest& t) { t.ClickRandomize(); }},
    {"Mutate", 2,
     [](AuditionSaveTest& t)
     {
         t.FillMotherAndSave();
         t.ClickMutate();
     }},
    {"KnobAfterRandomizeMutatorOpen", 1,
     [](AuditionSaveTest& t)
     {
         t.ClickRandomize();
         t.TurnKnob();
     }},
    {"KnobAfterRandomizeMutatorClosed", 0,
     [](AuditionSaveTest& t)
     {
         t.ClickRandomize();
         t.CloseMutator();
         t.TurnKnob();
     }},
    {"KnobAfterMutateMutatorClosed", 4,
     [](AuditionSaveTest& t)
     {
         t.FillMotherAndSave();
         t.ClickMutate();
         t.CloseMutator();
         t.TurnKnob();
     }},
    // Saved once with the fold, then edited again in the audition the
    // Mutator left: the second save folds the later edit too.
    {"KnobAfterASavedAudition", 0,
     [](AuditionSaveTest& t)
     {
         t.ClickRandomize();
         t.FillMotherAndSave();
         t.ClickMutate();
         t.TurnKnob();
     }},
};

INSTANTIATE_TEST_SUITE_P(Walks, AuditionSaveTest, ::testing::ValuesIn(kWalks),
                         [](auto const& info) { return std::string(info.param.fName); });

} // namespace
} // namespace NSMutaWindowTest
