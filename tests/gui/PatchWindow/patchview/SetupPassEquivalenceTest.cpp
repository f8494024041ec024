// The set-up pass that follows a change re-reads only what the change
// touched: after every step of a random sequence of local edits, undos and
// redos, and changes arriving as the instrument sends them, into two patches
// in two open windows (one shown on canvases that only the set-up passes
// update, one in its own patch window), both windows show the same pixels as
// after a full set-up pass, and every connector's panel, which keeps its
// answers while the cable forest is unchanged, answers whether it is in a
// tree as the forest does.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "messages/CBubble.h"
#include "messages/CMolecule.h"
#include "messages/NSFile_V11/EDeviceAssignType.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableDump.h"
#include "messages/patch/CMCtrlMapDump.h"
#include "messages/patch/CMCurrentNotesDump.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobMapDump.h"
#include "messages/patch/CMModuleCustomDataDump.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNameDump.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleParamDump.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMNotePadDump.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamFocusDump.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMPatchLoad.h"
#include "messages/patch/CMPatchNameDump.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Utility/XDrovakBase.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using namespace NSPatchViewTest;
using NSFile_V7::EContext;
using NSVostrane::u8;

// The two windows side by side on the 1024 x 768 desktop.
const NSVostrane::CGlobalRect kLeftClient(4, 40, 508, 760);
const NSVostrane::CGlobalRect kRightClient(516, 40, 1020, 760);

enum class EStep
{
    kLocalParam,    // a knob's real-time step
    kUndoableParam, // an edit filed in the history
    kUndo,
    kRedo,
    kReceivedParam,  // the instrument's knob, applied with its pass
    kInitiatedParam, // the instrument's own change, the port's pass after it
    kMove,
    kAddModule,
    kDeleteModule,
    kCableConnect,
    kCableDelete,
    kParamFocus,
    kVariation,
    kMorph,
    kKnobAssign,
    kRename,
    kCount
};

// A plain document window in which the canvases of a patch without a patch
// window of its own show its panels: nothing pushes a change to them, they
// show what the set-up passes read.
class CCanvasWindow : public NSVostrane::CDocumentWindow
{
public:
    CCanvasWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Canvases") {}
};

class SetupPassEquivalenceTest : public PatchViewFixture,
                                 public ::testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        PatchViewFixture::SetUp();
        // Left: a patch whose panels lie on two canvases of a plain window.
        fCanvasPatch = std::make_unique<CPatch>(false, nullptr);
        fCanvasPatch->ClearAllDirtyFlags();
        NSTestSupport::CPatchWindowHost::FillFixture(*fCanvasPatch);
        NSVostrane::CABCWindow* window =
            NSVostrane::CABCWindow::Adopt(std::make_unique<CCanvasWindow>());
        NSVostrane::CGlobalRect frame;
        window->ClientToFrame(&kLeftClient, &frame);
        window->PrimeAtPos(&frame);
        fBackdrop = std::make_unique<NSVostrane::CSolidColorGroupView>(window->GetRootView());
        fBackdrop->SetBackgroundColor(NSVostrane::CRGBColor::kWhite);
        const CLocalRect all(0, 0, kLeftClient.GetWidth(), kLeftClient.GetHeight());
        fBackdrop->Position(&all);
        const s16 split = s16(kLeftClient.GetHeight() / 2);
        for (const EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
        {
            const CLocalRect rect = context == NSFile_V7::kVoiceArea
                                        ? CLocalRect(0, 0, all.fRight, split)
                                        : CLocalRect(0, split, all.fRight, all.fBottom);
            auto canvas = std::make_unique<CPatchBackground>(
                fCanvasPatch.get(), context, 0, 0, fBackdrop.get(), NSVostrane::CRGBColor::kWhite);
            canvas->Position(&rect);
            fCanvases.push_back(std::move(canvas));
        }
        // Right: a patch in its own patch window.
        CPatch& right = fHost->NewPatch();
        NSTestSupport::CPatchWindowHost::FillFixture(right);
        fHost->OpenAtClient(right, kRightClient);
        fPatches = {fCanvasPatch.get(), &right};
        fWindows = {window, right.GetPatchView()};
        // The modules a step may add come from a patch without a window.
        fSpare = std::make_unique<CPatch>(false, nullptr);
        // The patches were filled without a pass: one shows them.
        NSVostrane::CApplication::ForceSetupIfRunning();
        Pump(2);
    }

    void TearDown() override
    {
        fSpare.reset();
        fCanvases.clear();
        fBackdrop.reset();
        NSVostrane::CABCWindow::CloseAll();
        fCanvasPatch.reset();
        PatchViewFixture::TearDown();
    }

    // Both windows' pixels, as drawn by the loop (its passes settle what a
    // pass invalidated).
    std::array<std::vector<std::uint8_t>, 2> Shown()
    {
        Pump(3);
        std::array<std::vector<std::uint8_t>, 2> pixels;
        for (std::size_t i = 0; i < fWindows.size(); ++i)
        {
            NSPlatform::CSurface const& surface = fWindows[i]->GetNative()->Surface();
            const std::uint8_t* base = surface.Base();
            pixels[i].assign(base, base + std::size_t(surface.RowBytes()) *
                                              std::size_t(surface.Height()));
        }
        return pixels;
    }

    // Where two pictures of the windows first differ: "window w at x,y"; empty
    // when they are equal.
    std::string FirstDifference(std::array<std::vector<std::uint8_t>, 2> const& a,
                                std::array<std::vector<std::uint8_t>, 2> const& b) const
    {
        for (std::size_t w = 0; w < a.size(); ++w)
        {
            if (a[w].size() != b[w].size())
                return "window " + std::to_string(w) + " changed its size";
            // Compared whole first (one block comparison): the byte-wise
            // search below only places a difference that is there.
            if (a[w] == b[w])
                continue;
            const int rowBytes = fWindows[w]->GetNative()->Surface().RowBytes();
            for (std::size_t i = 0; i < a[w].size(); ++i)
                if (a[w][i] != b[w][i])
                    return "window " + std::to_string(w) + " at " +
                           std::to_string(int(i) % rowBytes / 4) + "," +
                           std::to_string(int(i) / rowBytes);
        }
        return {};
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(fRandom); }

    // The connectors whose panel answers differently from the cable forest
    // whether they are in a tree ("patch p area a: 3o0"); the panels keep
    // their answers while the forest is unchanged.
    std::vector<std::string> StaleConnectors() const
    {
        std::vector<std::string> stale;
        for (std::size_t p = 0; p < fPatches.size(); ++p)
            for (const EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
            {
                CPatchData const& content = fPatches[p]->GetPatchData(context);
                for (CModule const* module : content)
                {
                    CPanel const* panel = module->GetPanel();
                    const u8 id = module->GetModuleID();
                    for (const bool output : {false, true})
                    {
                        const u8 count =
                            output ? module->GetNoOfOutputs() : module->GetNoOfInputs();
                        for (u8 n = 0; n < count; ++n)
                        {
                            const NSFile_V11::CConnectorSpec spec(id, n, output,
                                                                  NSFile_V11::kCableColor0);
                            CPnlHole const* hole =
                                panel != nullptr ? panel->GetHole(spec) : nullptr;
                            if (hole != nullptr &&
                                panel->HoleIsInTree(hole) != content.IsInTree(spec))
                                stale.push_back("patch " + std::to_string(p) + " area " +
                                                std::to_string(int(context)) + ": " +
                                                std::to_string(id) + (output ? "o" : "i") +
                                                std::to_string(n));
                        }
                    }
                }
            }
        return stale;
    }

    // A module of the area, by one of the ids the steps use; none when the
    // id is free.
    static CModule* ModuleOf(CPatch& patch, EContext context, u8 id)
    {
        return patch.GetPatchData(context).GetModule(id);
    }

    // A parameter change of a module that exists, with its old value; false
    // when the chosen module is missing or has no parameter.
    bool ParamChange(CPatch& patch, EContext context, std::unique_ptr<CMParamChange>& redo,
                     std::unique_ptr<CMParamChange>& undo)
    {
        const u8 id = u8(1 + Pick(kIds));
        CModule* module = ModuleOf(patch, context, id);
        if (module == nullptr)
            return false;
        const u8 count = module->GetBuilder().GetParamCount();
        if (count == CBuildModule::kNone || count == 0)
            return false;
        const u8 param = u8(Pick(count));
        const u8 variation = patch.GetFocusedParamSetting();
        const u8 old = module->GetParamValue(param, variation);
        const u8 value = u8(Pick(128));
        redo = std::make_unique<CMParamChange>(context, id, param, value, variation);
        undo = std::make_unique<CMParamChange>(context, id, param, old, variation);
        return true;
    }

    // One random step into one of the two patches.
    void Step(EStep step)
    {
        // Modules come and go only in the patch window: on the plain
        // window's canvases the patch would keep a deleted panel selected.
        const bool structural = step == EStep::kAddModule || step == EStep::kDeleteModule;
        CPatch& patch = *fPatches[structural ? 1u : std::size_t(Pick(2))];
        const EContext context = Pick(2) == 0 ? NSFile_V7::kVoiceArea : NSFile_V7::kFXArea;
        const u8 id = u8(1 + Pick(kIds));
        const u8 other = u8(1 + Pick(kIds));
        CBubble bubble;
        auto add = [&bubble](std::unique_ptr<CMolecule> molecule)
        { bubble.fMolecules.push_back(std::move(molecule)); };
        std::unique_ptr<CMParamChange> redo;
        std::unique_ptr<CMParamChange> undo;
        switch (step)
        {
        case EStep::kLocalParam:
            if (ParamChange(patch, context, redo, undo))
            {
                add(std::move(redo));
                patch.RealTimeBubbleOutput(bubble);
            }
            return;
        case EStep::kUndoableParam:
            if (ParamChange(patch, context, redo, undo))
            {
                auto pair = std::make_unique<CUndoRedoPair>(false);
                pair->PushRedoMolecule(std::move(redo));
                pair->PushUndoMolecule(std::move(undo));
                patch.UndoUserBubbleOutput(std::move(pair));
            }
            return;
        case EStep::kUndo:
            patch.Undo();
            return;
        case EStep::kRedo:
            patch.Redo();
            return;
        case EStep::kReceivedParam:
            if (ParamChange(patch, context, redo, undo))
            {
                add(std::move(redo));
                patch.BubbleInput(bubble, kForceSetup);
            }
            return;
        case EStep::kInitiatedParam:
            if (ParamChange(patch, context, redo, undo))
            {
                add(std::move(redo));
                patch.BubbleInput(bubble, kNoForceSetup);
                NSVostrane::CApplication::ForceSetupIfRunning();
            }
            return;
        case EStep::kMove:
        {
            auto move = std::make_unique<CMModuleMove>(context, id);
            move->Offset(std::int16_t(Pick(3)), std::int16_t(Pick(10)));
            add(std::move(move));
            break;
        }
        case EStep::kAddModule:
        {
            if (ModuleOf(patch, context, id) != nullptr)
                return;
            if (ModuleOf(*fSpare, context, id) == nullptr)
                NSTestSupport::CPatchWindowHost::AddModule(*fSpare, context,
                                                           kTypes[std::size_t(Pick(kTypes.size()))],
                                                           id, u8(Pick(3)), u8(Pick(10)));
            add(std::make_unique<CMModuleNew>(*ModuleOf(*fSpare, context, id)));
            break;
        }
        case EStep::kDeleteModule:
            add(std::make_unique<CMModuleDelete>(context, id));
            break;
        case EStep::kCableConnect:
            add(std::make_unique<CMCableConnect>(
                context, NSFile_V7::CConnector(id, 0, true), NSFile_V7::CConnector(other, 0, false),
                NSFile_V11::ECableColor(Pick(2)), CMCableABC::kSingleEdit));
            break;
        case EStep::kCableDelete:
            add(std::make_unique<CMCableDelete>(context, NSFile_V7::CConnector(id, 0, true),
                                                NSFile_V7::CConnector(other, 0, false),
                                                CMCableABC::kSingleEdit));
            break;
        case EStep::kParamFocus:
            add(std::make_unique<CMParamFocusDump>(context, id, u8(Pick(3))));
            patch.BubbleInput(bubble, kForceSetup);
            return;
        case EStep::kVariation:
            add(std::make_unique<CMParamSettingFocus>(u8(Pick(8))));
            patch.BubbleInput(bubble, kForceSetup);
            return;
        case EStep::kMorph:
            add(std::make_unique<CMMorphChange>(
                patch.GetFocusedParamSetting(), context, id, u8(Pick(3)),
                CMMorphChange::TMorphGroup(u8(Pick(8))), char(Pick(128) - 64), false));
            break;
        case EStep::kKnobAssign:
            add(std::make_unique<CMKnobAssign>(context, id, NSFile_V11::kAssignParameter,
                                               u8(Pick(3)), NSFile_V11::TKnob(u8(Pick(120)))));
            break;
        case EStep::kRename:
            add(std::make_unique<CMModuleName>(context, id, "M" + std::to_string(Pick(100))));
            break;
        case EStep::kCount:
            return;
        }
        // Half of the structural steps are edits of the user, half arrive
        // from the instrument with their pass.
        if (Pick(2) == 0)
            patch.UserBubbleOutput(bubble);
        else
            patch.BubbleInput(bubble, kForceSetup);
    }

    static constexpr int kIds = 6;
    static constexpr std::array<u8, 3> kTypes{NSTestSupport::CPatchWindowHost::kOscType,
                                              NSTestSupport::CPatchWindowHost::kLfoType,
                                              NSTestSupport::CPatchWindowHost::kAmpType};

    std::mt19937 fRandom;
    std::unique_ptr<CPatch> fCanvasPatch;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    std::vector<std::unique_ptr<CPatchBackground>> fCanvases;
    std::array<CPatch*, 2> fPatches{};
    std::array<NSVostrane::CABCWindow*, 2> fWindows{};
    std::unique_ptr<CPatch> fSpare;
};

TEST_P(SetupPassEquivalenceTest, EveryWindowShowsWhatAFullPassShows)
{
    fRandom.seed(GetParam());
    for (int i = 0; i < 60; ++i)
    {
        const auto step = EStep(Pick(int(EStep::kCount)));
        try
        {
            Step(step);
        }
        catch (XDrovakBase const&)
        {
            // A random step may name a module, connector or parameter that
            // is missing: the patch counts it after its pass, and what it
            // applied is compared like any other change.
        }
        const auto shown = Shown();
        ASSERT_EQ(StaleConnectors(), std::vector<std::string>{})
            << "seed " << GetParam() << ", step " << i << ", kind " << int(step);
        NSVostrane::CApplication::ForceSetupIfRunning();
        const auto full = Shown();
        ASSERT_EQ(FirstDifference(shown, full), "")
            << "seed " << GetParam() << ", step " << i << ", kind " << int(step);
    }
}

// A record that no panel reads leaves the view stamp, so the pass after it
// re-reads no panel; what the windows show still equals a full pass.
TEST_F(SetupPassEquivalenceTest, ARecordNoPanelReadsLeavesThePanelsUnread)
{
    struct SCase
    {
        const char* name;
        std::function<std::unique_ptr<CMolecule>(CPatch&)> make;
    };
    const SCase cases[] = {
        {"notes", [](CPatch&) { return std::make_unique<CMCurrentNotesDump>(); }},
        {"note pad", [](CPatch&) { return std::make_unique<CMNotePadDump>(); }},
        {"load", [](CPatch&) { return std::make_unique<CMPatchLoad>(); }},
        {"name", [](CPatch&) { return std::make_unique<CMPatchNameDump>("Other"); }},
        {"knob map", [](CPatch&) { return std::make_unique<CMKnobMapDump>(); }},
        {"controller map",
         [](CPatch& patch) { return std::make_unique<CMCtrlMapDump>(patch.GetCtrlMap()); }},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (CPatch* patch : fPatches)
        {
            // A knob assignment first, so that the knob map dump takes one away.
            CBubble assign;
            assign.fMolecules.push_back(std::make_unique<CMKnobAssign>(
                NSFile_V7::kVoiceArea, u8(1), NSFile_V11::kAssignParameter, u8(0),
                NSFile_V11::TKnob(u8(3))));
            patch->BubbleInput(assign, kForceSetup);
            const std::uint32_t stamp = patch->GetViewStamp();
            CBubble bubble;
            bubble.fMolecules.push_back(c.make(*patch));
            try
            {
                patch->BubbleInput(bubble, kForceSetup);
            }
            catch (XDrovakBase const&)
            {
                // A record the patch repairs counts its errors after its pass.
            }
            EXPECT_EQ(patch->GetViewStamp(), stamp);
        }
        const auto shown = Shown();
        NSVostrane::CApplication::ForceSetupIfRunning();
        ASSERT_EQ(FirstDifference(shown, Shown()), "");
    }
}

// A dump of one area moves that area's stamp only: the pass after it re-reads
// the panels of that area alone, and the windows still equal a full pass.
TEST_F(SetupPassEquivalenceTest, ADumpOfOneAreaLeavesTheOtherAreasPanelsUnread)
{
    using TMake = std::function<std::unique_ptr<CMolecule>(CPatch&, EContext)>;
    struct SCase
    {
        const char* name;
        TMake make;
    };
    // Every value of the focused variation one step up, so that the panels
    // of the area have something new to show.
    const TMake params = [](CPatch& patch, EContext context)
    {
        CPatchData const& content = patch.GetPatchData(context);
        auto dump = std::make_unique<CMModuleParamDump>(patch.GetParamSettings(), content);
        const u8 variation = patch.GetFocusedParamSetting();
        for (CModule const* module : content)
            for (u8 p = 0; p < module->GetNoOfParams(); ++p)
                dump->SetParamValue(module->GetModuleID(), variation, p,
                                    u8((module->GetParamValue(p, variation) + 1) % 128));
        return dump;
    };
    const SCase cases[] = {
        {"parameters", params},
        {"names", [](CPatch& patch, EContext context)
         { return std::make_unique<CMModuleNameDump>(patch.GetPatchData(context)); }},
        {"cables", [](CPatch& patch, EContext context)
         { return std::make_unique<CMCableDump>(patch.GetPatchData(context)); }},
        {"custom data", [](CPatch& patch, EContext context)
         { return std::make_unique<CMModuleCustomDataDump>(patch.GetPatchData(context)); }},
    };
    const EContext areas[] = {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea, NSFile_V7::kPatchSettings};
    for (SCase const& c : cases)
        for (const EContext area : areas)
        {
            SCOPED_TRACE(std::string(c.name) + " of area " + std::to_string(int(area)));
            for (CPatch* patch : fPatches)
            {
                std::array<std::uint32_t, 3> before{};
                for (const EContext other : areas)
                    before[std::size_t(other)] = patch->GetViewStamp(other);
                CBubble bubble;
                bubble.fMolecules.push_back(c.make(*patch, area));
                try
                {
                    patch->BubbleInput(bubble, kForceSetup);
                }
                catch (XDrovakBase const&)
                {
                    // A record the patch cannot take whole counts its errors
                    // after its pass.
                }
                for (const EContext other : areas)
                    EXPECT_EQ(patch->GetViewStamp(other) != before[std::size_t(other)],
                              other == area)
                        << "area " << int(other);
            }
            const auto shown = Shown();
            NSVostrane::CApplication::ForceSetupIfRunning();
            ASSERT_EQ(FirstDifference(shown, Shown()), "");
        }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SetupPassEquivalenceTest,
                         ::testing::Values(1u, 7u, 42u, 1234u, 99991u),
                         [](::testing::TestParamInfo<unsigned> const& info)
                         { return "Seed" + std::to_string(info.param); });

} // namespace
