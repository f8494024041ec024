// Every edit the user makes of a patch marks it edited, whatever molecules
// carry the edit: the patch then needs saving (closing it asks) and its
// window's title shows "*". Undoing or redoing the edit leaves it so. One
// table over the editor's user edits, each made on a patch in its real window
// the way the editor's own command, key, menu or drag makes it.

#include "ClipboardFixture.h"

#include "gui/PatchWindow/CPatchToolbar.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/EModuleColor.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/NSFile_V7/CParamSpec.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/mutator/CMutaBoxSpec.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "tests/support/CNameDialogAnswerer.h"
#include "tests/support/CTestMainToolbar.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using NSFile_V7::CConnector;
using NSFile_V7::CParamSpec;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

// An amplifier (audio input 0) and an envelope, whose attack the adjuster's
// attack knob moves.
constexpr u8 kAmpType = NSTestSupport::CPatchWindowHost::kAmpType;
constexpr u8 kEnvType = 84;
constexpr u8 kAmpId = 6;
constexpr u8 kEnvId = 7;

struct SEdit
{
    const char* fName;
    // What the edit needs first; the patch is unedited again after it.
    std::function<void()> fPrepare;
    std::function<void()> fEdit;
    // Whether the edit is a step of the undo history.
    bool fUndoable;
};

class EditedMarkTest : public ClipboardFixture
{
protected:
    void SetUp() override
    {
        ClipboardFixture::SetUp();
        AddModule(Left(), kVoiceArea, kAmpType, kAmpId, 0, 24);
        AddModule(Left(), kVoiceArea, kEnvType, kEnvId, 0, 32);
        // The editor's main toolbar, which keeps the focused morph group.
        fToolbar = std::make_unique<NSTestSupport::CTestMainToolbar>(CPatch::TMorphGroup(0));
        Window().Select();
        Passes(2);
    }

    void TearDown() override
    {
        fToolbar.reset();
        ClipboardFixture::TearDown();
    }

    CPatchView& Window() const { return *Left().GetPatchView(); }
    bool TitleMarked() const { return Window().GetNative()->ShownTitle().starts_with("* "); }
    CModule& Module(u8 id) const { return *Left().GetPatchData(kVoiceArea).GetModule(id); }
    // The first parameter of the oscillator with a morphable control, below
    // its maximum: one step up changes it, and a morph may be given to it.
    CParamSpec RaisableParam() const
    {
        CModule const& osc = Module(1);
        for (u8 p = 0; p < osc.GetNoOfParams(); ++p)
        {
            const CParamSpec spec(kVoiceArea, 1, p);
            CPnlControl const* control = Left().GetControllerFromParamSpec(spec);
            if (control != nullptr && control->GetContainer()->CtrlIsMorphable(control) &&
                osc.GetParamValue(p, Left().GetFocusedParamSetting()) < osc.GetMaxParam(p))
                return spec;
        }
        ADD_FAILURE() << "no parameter of the oscillator can be raised";
        return CParamSpec(kVoiceArea, 1, 0);
    }
    CPnlControl& Control(CParamSpec const& spec) const
    {
        CPnlControl* control = Left().GetControllerFromParamSpec(spec);
        EXPECT_NE(control, nullptr);
        return *control;
    }

    // The patch unedited, as a save leaves it, and its window showing so.
    void Unmark()
    {
        Left().ClearEditedFlag();
        fApp->ForceSetup();
        ASSERT_FALSE(TitleMarked());
    }

    // The mark as the model and the window show it; `when` names the moment.
    void ExpectMarked(std::string const& when) const
    {
        SCOPED_TRACE(when);
        EXPECT_TRUE(Left().IsEdited());
        EXPECT_TRUE(Left().NeedToBeSaved());
        EXPECT_TRUE(TitleMarked()) << Window().GetNative()->ShownTitle();
    }

    std::unique_ptr<NSTestSupport::CTestMainToolbar> fToolbar;
};

TEST_F(EditedMarkTest, EveryUserEditMarksThePatchAndItsUndoAndRedoKeepTheMark)
{
    const std::vector<SEdit> edits{
        {"paste parameters",
         [this]
         {
             // The copied oscillator's values differ from the target's.
             CModule& source = Module(1);
             for (u8 p = 0; p < source.GetNoOfParams(); ++p)
                 source.SetParamValue(p, 0,
                                      static_cast<u8>(Module(4).GetParamValue(p, 0) == 0 ? 1 : 0));
             Select(Left(), kVoiceArea, {1});
             Clipboard().CopySelection(&Left().GetSelection(), 0);
             Select(Left(), kVoiceArea, {4});
             ASSERT_TRUE(Clipboard().ValidatePasteParams(&Left()));
         },
         [this] { Clipboard().PasteParams(&Left()); }, true},
        {"move by a drag",
         [this] {
             Select(Left(), kVoiceArea, {1, 2});
         },
         [this]
         {
             CPatchBackground& canvas = *Canvas(Left(), kVoiceArea);
             PressOnPanel(Left(), kVoiceArea, 1, 0);
             MoveTo(canvas, EmptyPointOf(canvas), 0);
             ReleaseAt(canvas, EmptyPointOf(canvas), 0);
         },
         true},
        {"insert from the canvas menu",
         [this]
         {
             CPatchBackground& canvas = *Canvas(Left(), kVoiceArea);
             MoveTo(canvas, Offset(EmptyPointOf(canvas), 6, 0), 0);
         },
         [this]
         {
             CPatchBackground& canvas = *Canvas(Left(), kVoiceArea);
             Clipboard().BeginContextMenuPasteOperation(&canvas, kOscType);
             Pump(2);
             ReleaseAt(canvas, Offset(EmptyPointOf(canvas), 6, 0), 0);
         },
         true},
        {"delete the selection", [this] { Select(Left(), kVoiceArea, {2}); },
         [this] { Left().InternalDeleteSelection(); }, true},
        {"cable", nullptr,
         [this]
         {
             Left().InternalCableConnect(kVoiceArea,
                                         NSFile_V11::CCableSegmentSpec(CConnector(1, 0, true),
                                                                       CConnector(kAmpId, 0, false),
                                                                       NSFile_V11::kCableColor1));
         },
         true},
        {"parameter by its control", nullptr,
         [this]
         {
             const CParamSpec spec = RaisableParam();
             CPnlControl& control = Control(spec);
             CControlContainerInterface& panel = *control.GetContainer();
             const u8 value = Module(1).GetParamValue(spec.fParamNumber, 0);
             panel.CtrlClick(&control);
             panel.CtrlRequestParamChange(&control, static_cast<u8>(value + 1));
             panel.CtrlRelease(&control);
         },
         true},
        {"morph by a key", [this] { Left().InternalSetFocus(RaisableParam()); },
         [this] { Window().KeyIncMorphDelta(); }, true},
        {"parameter value step by a key", [this] { Left().InternalSetFocus(RaisableParam()); },
         [this]
         {
             // Pressed and let go. The step is sent as it is made and is
             // no undo step of its own.
             Window().KeyIncParamValue();
             Window().KeyRelParamValue();
         },
         false},
        {"module rename", nullptr,
         [this]
         {
             NSTestSupport::CNameDialogAnswerer answerer(*fApp, {"Bass"});
             Module(1).GetPanel()->ChangePanelNameDialog();
             ASSERT_EQ(Module(1).GetName(), "Bass");
         },
         true},
        {"module colour", [this] { Select(Left(), kVoiceArea, {1}); },
         [this] { Left().InternalRecolorSelection(static_cast<NSFile_V11::EModuleColor>(3)); },
         true},
        {"module lock", [this] { Select(Left(), kVoiceArea, {1}); },
         [this] { Left().InternalLockSelection(true); }, true},
        {"variation select", nullptr, [this] { Left().InternalSetFocusedParamSetting(2); }, true},
        {"mutator copy into a variation", [this] { Left().GetMutaSynthData(); },
         [this]
         {
             Left().GetMutaSynthData().GetCopyIndividMolecules(
                 CMutaBoxSpec{kMutaBoxVariations, 0}, CMutaBoxSpec{kMutaBoxVariations, 2}, false);
         },
         true},
        {"parameter page knob", nullptr,
         [this]
         {
             // As the Parameter Pages floater commits a knob's assignment.
             auto pair = std::make_unique<CUndoRedoPair>(false);
             std::as_const(Left()).GetKnobMap().GetAssignKnobToTargetMolecules(
                 *pair, NSFile_V11::CBarbTargetSpec(CParamSpec(kVoiceArea, 1, 0)),
                 CKnobMap::TKnob(3));
             Left().UndoUserBubbleOutput(std::move(pair));
         },
         true},
        {"variation init by the patch toolbar's button", nullptr,
         [this]
         {
             // The Init variation copied into the focused one: no undo step.
             const NSVostrane::CLocalRect r = Window().GetToolbar()->GetInitButton().GetRect();
             const NSVostrane::CLocalPoint at(
                 static_cast<NSVostrane::s16>(r.fLeft + r.GetWidth() / 2),
                 static_cast<NSVostrane::s16>(r.fTop + r.GetHeight() / 2));
             fSystem->Script(NSTestSupport::LeftButtonEventAt(Window(), true, at.fX, at.fY));
             fSystem->Script(NSTestSupport::LeftButtonEventAt(Window(), false, at.fX, at.fY));
             Passes(3);
         },
         false},
        {"patch settings: category", nullptr,
         [this]
         {
             // As the patch toolbar's category box asks for it.
             CPatchHeader header = Left().GetRequestedPatchHeader();
             header.SetCategory(header.GetCategory() == NSFile_V11::ECategory(1)
                                    ? NSFile_V11::ECategory(2)
                                    : NSFile_V11::ECategory(1));
             Left().RequestPatchHeaderChange(header);
         },
         false},
        // The adjuster's attack knob, which moves the envelope's attack.
        {"adjuster", nullptr, [this] { Left().SetGlobalAttackModifier(20); }, false},
    };

    for (SEdit const& edit : edits)
    {
        SCOPED_TRACE(edit.fName);
        if (edit.fPrepare)
            edit.fPrepare();
        Unmark();
        CUndoRedoPair const* const newest = Left().GetUndoRedo().PeekUndo();

        edit.fEdit();
        ExpectMarked("after the edit");
        if (!edit.fUndoable)
            continue;
        if (Left().GetUndoRedo().PeekUndo() == newest)
        {
            ADD_FAILURE() << "the edit is no undo step";
            continue;
        }

        // Unmarked in between as a save unmarks it: the undo and the redo
        // each change the patch as it was saved.
        Unmark();
        Left().Undo();
        ExpectMarked("after its undo");
        Unmark();
        Left().Redo();
        ExpectMarked("after its redo");
    }
}

} // namespace
