#include "PanelFixture.h"

#include "Vostrane/Core/images/CBitmap32.h"
#include "gui/Color.h"
#include "gui/hints/CDelayedHint.h"
#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CConnector.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CNameBar.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CReplaceView.h"
#include "portable/Utility/XPDontExist.h"

#include <algorithm>

namespace NSPanelTest
{
namespace
{

using NSFile_V7::CParamSpec;

// A control of 23 x 27 pixels.
CPnlControl* Control(CPanel* panel, int x, int y)
{
    auto* ctrl = new CPnlControl(panel, x, y);
    ctrl->SetSize(23, 27);
    return ctrl;
}

class PanelTest : public PanelFixture
{
protected:
    CPanelBuilder fEnv{kEnvADSRModuleInfo, 4};
};

TEST_F(PanelTest, APanelIsFramedOnTheGridWithItsHeaderItems)
{
    const CPanelBuilder tall(kEnvADSRModuleInfo, 4);
    CModule module(tall);
    CPanel* panel = module.GetPanel();
    EXPECT_EQ(panel->GetRect().GetWidth(), 256);
    EXPECT_EQ(panel->GetRect().GetHeight(), 60);
    EXPECT_EQ(panel->GetRect().fLeft, -1);
    EXPECT_EQ(panel->GetRect().fTop, -1);

    module.SetQuantPos(3, 2);
    EXPECT_EQ(panel->GetAbsXCoord(), 768);
    EXPECT_EQ(panel->GetAbsYCoord(), 30);
    const CLocalRect abs = panel->GetAbsRect();
    EXPECT_EQ(abs.fLeft, 768);
    EXPECT_EQ(abs.fTop, 30);
    EXPECT_EQ(abs.fRight, 1024);
    EXPECT_EQ(abs.fBottom, 90);
    module.SetQuantPos(255, 0); // the column is signed on the grid
    EXPECT_EQ(panel->GetAbsXCoord(), -256);

    // The header items at (1, 1) and (12, 0) of the panel, moved with it.
    ASSERT_NE(panel->GetReplaceView(), nullptr);
    ASSERT_NE(panel->GetNameBar(), nullptr);
    EXPECT_EQ(panel->GetReplaceView()->GetRect().GetWidth(), CReplaceView::kWidth);
    EXPECT_EQ(panel->GetNameBar()->GetRect().GetWidth(), CNameBar::kWidth);
    Place(panel, 100, 40);
    EXPECT_EQ(panel->GetReplaceView()->GetRect().fLeft, 101);
    EXPECT_EQ(panel->GetReplaceView()->GetRect().fTop, 41);
    EXPECT_EQ(panel->GetNameBar()->GetRect().fLeft, 112);
    EXPECT_EQ(panel->GetNameBar()->GetRect().fTop, 40);
    TPixel p{110, 50};
    module.SetQuantPos(3, 2);
    panel->ConvCoordToAbs(p);
    EXPECT_EQ(p, (TPixel{778, 40}));

    // Without header items, and without a module: own id and context.
    const CPanelBuilder bare(kEnvADSRModuleInfo, 2, 0, false);
    const std::unique_ptr<CPanel> plain = bare.BuildNewPanel();
    EXPECT_EQ(plain->GetReplaceView(), nullptr);
    EXPECT_EQ(plain->GetNameBar(), nullptr);
    EXPECT_EQ(plain->GetID(), 0);
    EXPECT_EQ(plain->GetContext(), NSFile_V7::kVoiceArea);
    plain->SetID(9);
    plain->SetContext(NSFile_V7::kPatchSettings);
    EXPECT_EQ(plain->GetID(), 9);
    EXPECT_EQ(plain->GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(plain->GetAbsRect().fLeft, 0);
    EXPECT_EQ(plain->GetName(), "Panel");
}

TEST_F(PanelTest, ItemsAreNumberedInOrderAndLookupsAreChecked)
{
    CModule module(fEnv);
    CPanel* panel = module.GetPanel();
    CPnlControl* c0 = Control(panel, 10, 20);
    CPnlControl* c1 = Control(panel, 40, 20);
    auto* in0 = Item<CPnlLogicInHole>(panel, 5, 40);
    auto* in1 = Item<CPnlLogicInHole>(panel, 20, 40);
    auto* out0 = Item<CPnlAudioOutHole>(panel, 240, 40);
    auto* led = Item<CTestLed>(panel, 100, 5, 0);
    panel->Init();
    module.SetModuleID(6);

    EXPECT_EQ(panel->GetControl(1), c1);
    EXPECT_EQ(panel->GetControl(2), nullptr);
    EXPECT_EQ(panel->CustomGetControl(200), nullptr);
    EXPECT_EQ(panel->GetParamNo(c0), 0);
    EXPECT_EQ(panel->GetParamNo(nullptr), 2);
    EXPECT_EQ(panel->GetLed(0), led);
    EXPECT_EQ(panel->GetLed(1), nullptr);
    EXPECT_EQ(panel->GetLedNo(led), 0);
    EXPECT_EQ(panel->GetConnectorNo(in1), 1);
    EXPECT_EQ(panel->GetConnectorNo(out0), 0);
    EXPECT_EQ(panel->GetSelector(0), nullptr);

    // Connectors named by documents and the instrument are checked.
    struct SCase
    {
        u8 connector;
        bool output;
        CPnlHole* hole;
    };
    for (SCase const& c :
         {SCase{0, false, in0}, SCase{1, false, in1}, SCase{0, true, out0},
          SCase{2, false, nullptr}, SCase{1, true, nullptr}, SCase{255, true, nullptr}})
    {
        const NSFile_V11::CConnectorSpec spec(6, c.connector, c.output, NSFile_V11::kCableColor0);
        EXPECT_EQ(panel->GetHole(spec), c.hole) << int(c.connector) << c.output;
        TPixel centre{-7, -7};
        panel->GetConnectorAbsCenter(spec, centre);
        if (c.hole == nullptr)
        {
            EXPECT_EQ(centre, (TPixel{-7, -7}));
        }
    }
    EXPECT_EQ(panel->HoleGetConnectorSpec(out0),
              NSFile_V11::CConnectorSpec(6, 0, true, NSFile_V11::kCableColor0));
    EXPECT_FALSE(panel->IsMultiBandWidth(NSFile_V7::CConnector(6, 7, false)));
    EXPECT_EQ(panel->GetBandWidth(NSFile_V7::CConnector(6, 0, true)), NSFile_V11::kAudioRate);
    EXPECT_EQ(panel->GetBandWidth(NSFile_V7::CConnector(6, 0, false)), NSFile_V11::kControlRate);
    EXPECT_FALSE(panel->HoleIsForced2ACode());
    module.SetABCodeState(NSFile_V11::kAudioRate);
    EXPECT_TRUE(panel->HoleIsForced2ACode());

    // Init gave every control the maximum of its parameter.
    EXPECT_EQ(c0->GetMaxVal(), 3);   // "Shape"
    EXPECT_EQ(c1->GetMaxVal(), 127); // "Attack"

    // Refreshes of numbers past the panel's items keep XPDontExist.
    EXPECT_NO_THROW(panel->TouchParam(1));
    try
    {
        panel->TouchParam(2);
        FAIL() << "no exception";
    }
    catch (XPDontExist const& e)
    {
        EXPECT_EQ(e.fError, XPDontExist::kParameter);
    }
    EXPECT_THROW(panel->TouchSelector(0), XPDontExist);

    // Part-selector values read through the module are checked.
    const CPanelBuilder delay(kDly1aModuleInfo, 2);
    CModule d(delay);
    d.SetPartSelectorValue(0, 2);
    EXPECT_EQ(d.GetPanel()->CustomGetSelectorValue(0), 2);
    EXPECT_EQ(d.GetPanel()->CustomGetSelectorValue(1), 0);
    EXPECT_EQ(d.GetPanel()->CustomGetSelectorValue(255), 0);
    EXPECT_EQ(d.GetPanel()->SelectorGetValue(nullptr), 0);
}

TEST_F(PanelTest, ControlsTalkToThePanelsRequestsObjectAndJoinThePanelsList)
{
    CModule module(fEnv);
    CPanel* panel = module.GetPanel();
    CPnlControl* shape = Control(panel, 10, 20);
    CPnlControl* attack = Control(panel, 40, 20);
    CControlContainerInterface* requests = &panel->GetControlContainer();
    // The panel hands out its requests object; it is no container itself.
    EXPECT_EQ(dynamic_cast<CControlContainerInterface*>(static_cast<NSVostrane::CView*>(panel)),
              nullptr);
    for (CPnlControl const* ctrl : {shape, attack})
        EXPECT_EQ(ctrl->GetContainer(), requests);
    EXPECT_EQ(&panel->GetControlContainer(), requests);
    ASSERT_EQ(panel->GetNoOfControls(), 2);
    EXPECT_EQ(panel->GetControl(0), shape);
    EXPECT_EQ(panel->GetControl(1), attack);
    EXPECT_EQ(requests->CtrlGetParamSpec(attack).fParamNumber, 1);
}

TEST_F(PanelTest, WithoutAPatchThePanelAnswersFromTheType)
{
    CModule module(fEnv);
    CPanel* panel = module.GetPanel();
    CPnlControl* shape = Control(panel, 10, 20);
    CPnlControl* attack = Control(panel, 40, 20);
    CControlContainerInterface& requests = panel->GetControlContainer();
    module.SetCommonParamValue(1, 99);

    EXPECT_EQ(panel->GetPatch(), nullptr);
    EXPECT_EQ(requests.CtrlGetParamValue(attack), kEnvADSRModuleInfo.defaults[1]);
    EXPECT_EQ(requests.CtrlGetDefaultValue(attack), kEnvADSRModuleInfo.defaults[1]);
    EXPECT_EQ(requests.CtrlGetMorphDelta(attack), 0);
    EXPECT_EQ(requests.CtrlGetMorphGroup(attack).fValue, 8);
    EXPECT_FALSE(requests.CtrlGetFocus(attack));
    EXPECT_TRUE(requests.CtrlIsMorphable(attack));
    EXPECT_TRUE(requests.CtrlIsMidiAssignable(attack));
    EXPECT_FALSE(requests.CtrlAutoAssignMorph(attack, 10));
    EXPECT_FALSE(panel->SelectorHasWindow());
    EXPECT_FALSE(panel->CanShowParamHint(1));
    EXPECT_FALSE(panel->HoleIsInTree(nullptr));
    EXPECT_EQ(requests.CtrlGetParamSpec(attack),
              NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 0, 1));
    std::string text;
    requests.CtrlGetParamName(shape, text);
    EXPECT_EQ(text, "Shape");
    module.SetParamName(0, "Form");
    requests.CtrlGetParamName(shape, text);
    EXPECT_EQ(text, "Form");
    requests.CtrlGetModuleName(text);
    EXPECT_EQ(text, "Panel");

    // A click only shows the hint (there is no hint sink either), and the
    // requests change nothing.
    requests.CtrlClick(attack);
    requests.CtrlRequestParamChange(attack, 5);
    requests.CtrlRequestMorphChange(attack, 5);
    requests.CtrlRelease(attack);
    EXPECT_EQ(UndoControl(), nullptr);
    EXPECT_EQ(module.GetParamValue(1, 0), 99);
    // The canvas's patch is untouched.
    EXPECT_EQ(fPatch->GetParamFocus(), CParamSpec::kDefaultFocus);
    EXPECT_TRUE(fPatch->IsSelectionEmpty());
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_FALSE(fPatch->IsEdited());
    EXPECT_EQ(fCanvas->GetHintList().CountHints(), 0u);
    EXPECT_EQ(fCanvas->GetHintList().GetDelayedHint(), nullptr);

    // A panel without a module answers the type's texts for the defaults.
    const std::unique_ptr<CPanel> preview = fEnv.BuildNewPanel();
    CPnlControl* decay = nullptr;
    for (int i = 0; i < 3; ++i)
        decay = Control(preview.get(), 10 + 30 * i, 20);
    std::string expected;
    fEnv.GetParamText(2, kEnvADSRModuleInfo.defaults[2], nullptr, expected);
    preview->CustomGetHintText(2, text);
    EXPECT_EQ(text, expected);
    preview->GetControlContainer().CtrlGetParamValue(decay, text);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(preview->CustomGetParamValue(2), kEnvADSRModuleInfo.defaults[2]);
    EXPECT_EQ(preview->CustomGetSelectorValue(0), 0);
}

TEST_F(PanelTest, OnACanvasThePanelReadsThePatchAndShowsHints)
{
    fPatch->UpdateParamSettingFocus(3);
    CModule* module = AddModule(fEnv, 4, 20, 30);
    Connect();
    CPanel* panel = module->GetPanel();
    CPnlControl* shape = Control(panel, 10, 20);
    CPnlControl* attack = Control(panel, 40, 20);
    CControlContainerInterface& requests = panel->GetControlContainer();
    module->SetParamValue(1, 3, 77);
    module->SetParamValue(1, 0, 11);

    EXPECT_EQ(panel->GetPatch(), fPatch.get());
    EXPECT_EQ(module->GetPatch(), fPatch.get());
    EXPECT_EQ(panel->GetBkg(), fCanvas.get());
    EXPECT_TRUE(panel->SelectorHasWindow());
    EXPECT_TRUE(panel->CanShowParamHint(1));
    EXPECT_EQ(requests.CtrlGetParamValue(attack), 77);
    EXPECT_EQ(panel->CustomGetParamValue(1), 77);
    std::string text;
    panel->CustomGetHintText(1, text);
    std::string expected;
    fEnv.GetParamText(1, 77, module, expected);
    EXPECT_EQ(text, expected);

    // Clicks move the patch's focus to the control's parameter, by a focus
    // dump the instrument takes too, and run the control edit; hints follow:
    // delayed on entering, static while held, timed after the release, gone
    // on leaving.
    EXPECT_FALSE(requests.CtrlGetFocus(attack));
    const CParamSpec attackSpec(NSFile_V7::kVoiceArea, 4, 1);
    CHintViewList const& hints = fCanvas->GetHintList();
    const auto hintState = [&]() -> std::string
    {
        CHintView const* shown = hints.GetHint(attackSpec);
        CDelayedHint const* pending = hints.GetDelayedHint();
        if (pending != nullptr && pending->GetParamSpec() == attackSpec && shown == nullptr)
            return "delayed";
        if (pending != nullptr || hints.CountHints() > (shown != nullptr ? 1u : 0u))
            return "other hints";
        if (shown == nullptr)
            return "none";
        return shown->GetTimeStamp() == 0 ? "static" : "timed";
    };
    requests.CtrlMouseEntered(attack);
    EXPECT_EQ(hintState(), "delayed");
    requests.CtrlClick(attack);
    EXPECT_EQ(hintState(), "static");
    EXPECT_EQ(UndoControl(), attack);
    ASSERT_TRUE(CControlGesture::Running().has_value());
    EXPECT_EQ(CControlGesture::Running()->fUndoParamValue, 77);
    EXPECT_EQ(Sent(true), (std::vector<std::vector<std::uint8_t>>{{CMParamFocusDump::kCommand}}));
    EXPECT_EQ(fPatch->GetParamFocus(), CParamSpec(NSFile_V7::kVoiceArea, 4, 1));
    EXPECT_TRUE(requests.CtrlGetFocus(attack));
    EXPECT_FALSE(requests.CtrlGetFocus(shape));
    EXPECT_EQ(Instrument().fParamFocus.fContext, NSFile_V7::kVoiceArea);
    EXPECT_EQ(Instrument().fParamFocus.fModule, 4);
    EXPECT_EQ(Instrument().fParamFocus.fParam, 1);
    requests.CtrlRelease(attack);
    EXPECT_EQ(hintState(), "timed");
    requests.CtrlMouseExited(attack);
    EXPECT_EQ(hintState(), "none");
    EXPECT_EQ(UndoControl(), nullptr);
    // The click asked for the focus only: nothing else was sent, and no
    // edit was made.
    EXPECT_EQ(fSlotRig->Received().size(), 1u);
    EXPECT_TRUE(fPatch->IsSelectionEmpty());
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(module->GetParamValue(1, 3), 77);

    // A release of another control ends the edit without recording.
    requests.CtrlClick(shape);
    requests.CtrlRelease(attack);
    EXPECT_EQ(UndoControl(), nullptr);
    requests.CtrlClick(shape);
    panel->ReleaseAllDragOperations();
    EXPECT_EQ(UndoControl(), nullptr);
}

TEST_F(PanelTest, SelectionClicksChangeThePatchsSelection)
{
    CModule* a = AddModule(fEnv, 1, 10, 10);
    CModule* b = AddModule(fEnv, 2, 300, 10);
    CPanel* pa = a->GetPanel();
    CPanel* pb = b->GetPanel();
    // The panels marked selected; the patch's selection is empty exactly
    // when none is.
    using TSelected = std::vector<CPanel const*>;
    const auto selected = [&]
    {
        TSelected marked;
        for (CPanel const* p : {pa, pb})
            if (p->IsSelected())
                marked.push_back(p);
        EXPECT_EQ(fPatch->IsSelectionEmpty(), marked.empty());
        return marked;
    };
    // The drag that holds the mouse after a panel click is the clipboard's:
    // the release reaches the panel directly here.
    const auto click = [this](CPanel* panel, short x, short y)
    {
        ClickAt(x, y);
        panel->Release();
    };

    // A plain click on an unselected panel makes it the only selected one.
    click(pa, 150, 40);
    EXPECT_EQ(selected(), TSelected{pa});
    EXPECT_TRUE(pa->GetNameBar()->IsSelected());

    // Command-click adds an unselected panel and keeps it at the release.
    HoldModifiers(NSPlatform::kInputCtrl);
    click(pb, 450, 40);
    EXPECT_EQ(selected(), (TSelected{pa, pb}));

    // Command-click on a selected panel takes it out at the release.
    click(pa, 150, 40);
    EXPECT_EQ(selected(), TSelected{pb});

    // A plain click on a selected panel keeps the selection.
    HoldModifiers(0);
    click(pb, 450, 40);
    EXPECT_EQ(selected(), TSelected{pb});

    // The name bar passes its click on to the panel.
    click(pa, 40, 15);
    EXPECT_EQ(selected(), TSelected{pa});

    // Off the canvas a click selects nothing.
    const std::unique_ptr<CPanel> loose = fEnv.BuildNewPanel();
    loose->PanelClick(5, 5);
    loose->Release();
    EXPECT_FALSE(loose->IsSelected());
    EXPECT_EQ(selected(), TSelected{pa});
}

TEST_F(PanelTest, TheNameHintAndTheParameterHintPlaces)
{
    CModule* module = AddModule(fEnv, 3, 100, 40);
    CPanel* panel = module->GetPanel();
    panel->PanelSecondClick(120, 50);
    // One timed hint, the type's name, its box centred at (145, 46).
    CHintViewList const& hints = fCanvas->GetHintList();
    ASSERT_EQ(hints.CountHints(), 1u);
    CHintView const* name = hints.GetHint(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 0, 0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetText(), "A panel type");
    EXPECT_NE(name->GetTimeStamp(), 0u);
    EXPECT_EQ((name->GetRect().fLeft + name->GetRect().fRight) / 2, 145);
    EXPECT_EQ((name->GetRect().fTop + name->GetRect().fBottom) / 2, 46);

    // A control 23 x 27 pixels: below right in the middle of the canvas,
    // above left near its right edge, its own centre where nothing fits.
    struct SCase
    {
        s16 x, y;           // the control's place on the panel
        s16 panelX;         // the panel's left edge
        s16 outerW, outerH; // the canvas's size
        TPixel offset;      // from the control's centre
    };
    const SCase cases[] = {
        {100, 20, 100, kWidth, kHeight, {31, 21}},
        {230, 20, 380, kWidth, kHeight, {-31, -21}},
        {0, 0, 0, 30, 30, {0, 0}},
    };
    for (SCase const& c : cases)
    {
        const CLocalRect outer(0, 0, c.outerW, c.outerH);
        fCanvas->Position(&outer);
        Place(panel, -1, -1); // items are made at their place on a panel at its origin
        CPnlControl* ctrl = Control(panel, c.x, c.y);
        Place(panel, c.panelX, 40);
        TPixel centre;
        ctrl->GetItemCenter(centre);
        TPixel hintAt;
        panel->GetParamHintCenter(panel->GetParamNo(ctrl), hintAt);
        EXPECT_EQ(hintAt.x - centre.x, c.offset.x) << c.x;
        EXPECT_EQ(hintAt.y - centre.y, c.offset.y) << c.x;
    }
}

TEST_F(PanelTest, TheTintScalesThePictureAndDoesNotAccumulate)
{
    // Colours past 24 and 0 are the module grey.
    for (int c : {0, 25, 99, -1})
        EXPECT_TRUE(CPanel::MapPanelColorToRBGColor(static_cast<NSFile_V11::EModuleColor>(c))
                        .IsEqual(Color::kModuleBackColor00));
    EXPECT_TRUE(CPanel::MapPanelColorToRBGColor(static_cast<NSFile_V11::EModuleColor>(24))
                    .IsEqual(Color::kModuleBackColor24));

    // 0xFF00 scales a channel by 255/192 and saturates; 0xC000 keeps it.
    CBitmap32 bitmap(2, 1);
    u8* pixels = bitmap.OpenEdit();
    const u8 start[] = {7, 200, 96, 50, 7, 1, 192, 255};
    std::copy(std::begin(start), std::end(start), pixels);
    bitmap.CloseEdit(&pixels);
    CPanel::ColorBitmap(CRGBColor(0xFF00, 0xC000, 0x6000), nullptr, &bitmap);
    const u8* tinted = bitmap.OpenRead();
    EXPECT_EQ(std::vector<u8>(tinted, tinted + 8),
              (std::vector<u8>{7, 255, 96, 25, 7, 1, 192, 127}));
    bitmap.CloseRead(&tinted);

    // A panel with a picture (the knob image): colour 5, then 7, then 0.
    const CPanelBuilder pictured(kEnvADSRModuleInfo, 4, 205);
    CModule module(pictured);
    CABCBitmap const* picture = module.GetPanel()->GetBackgroundBitmap();
    ASSERT_NE(picture, nullptr);
    const auto bytes = [](CABCBitmap const* b)
    {
        const u8* p = b->OpenRead();
        std::vector<u8> all(p, p + b->GetRowBytes() * b->GetHeight());
        b->CloseRead(&p);
        return all;
    };
    const std::vector<u8> plain = bytes(picture);
    const auto tintOf = [&plain](NSFile_V11::EModuleColor colour)
    {
        std::vector<u8> expected = plain;
        const CRGBColor c = CPanel::MapPanelColorToRBGColor(colour);
        const int scale[] = {c.fRed >> 8, c.fGreen >> 8, c.fBlue >> 8};
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (i % 4 != 0)
            {
                const double v = expected[i] * scale[i % 4 - 1] / 192.0;
                expected[i] = v < 255.0 ? static_cast<u8>(v) : 255;
            }
        return expected;
    };
    const auto five = static_cast<NSFile_V11::EModuleColor>(5);
    const auto seven = static_cast<NSFile_V11::EModuleColor>(7);
    module.SetColor(five);
    EXPECT_EQ(bytes(module.GetPanel()->GetBackgroundBitmap()), tintOf(five));
    module.SetColor(seven);
    EXPECT_EQ(bytes(module.GetPanel()->GetBackgroundBitmap()), tintOf(seven));
    module.SetColor(NSFile_V11::kModuleColor0);
    EXPECT_EQ(bytes(module.GetPanel()->GetBackgroundBitmap()), plain);
    EXPECT_EQ(module.GetPanel()->GetColor(), NSFile_V11::kModuleColor0);

    // A type without a picture has none, whatever its colour.
    CModule bare(fEnv);
    bare.SetColor(five);
    EXPECT_EQ(bare.GetPanel()->GetBackgroundBitmap(), nullptr);
    EXPECT_EQ(bare.GetPanel()->GetColor(), five);
}

TEST_F(PanelTest, PanelsOfOnePictureAndColourShareOneBitmap)
{
    const CPanelBuilder medium(kEnvADSRModuleInfo, 4, 205);
    const CPanelBuilder small(kEnvADSRModuleInfo, 4, 204);
    const auto five = static_cast<NSFile_V11::EModuleColor>(5);
    const auto seven = static_cast<NSFile_V11::EModuleColor>(7);
    struct SCase
    {
        CPanelBuilder const* first;
        NSFile_V11::EModuleColor firstColour;
        CPanelBuilder const* second;
        NSFile_V11::EModuleColor secondColour;
        bool shared;
    };
    const SCase cases[] = {
        {&medium, NSFile_V11::kModuleColor0, &medium, NSFile_V11::kModuleColor0, true},
        {&medium, five, &medium, five, true},
        {&medium, NSFile_V11::kModuleColor0, &medium, five, false},
        {&medium, five, &medium, seven, false},
        {&medium, five, &small, five, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCase const& c = cases[i];
        CModule first(*c.first);
        CModule second(*c.second);
        first.SetColor(c.firstColour);
        second.SetColor(c.secondColour);
        CABCBitmap const* a = first.GetPanel()->GetBackgroundBitmap();
        CABCBitmap const* b = second.GetPanel()->GetBackgroundBitmap();
        ASSERT_NE(a, nullptr) << i;
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(a == b, c.shared) << i;
    }

    // Recolouring one panel leaves the picture its partner shows as it was,
    // and a panel back in the partner's colour shares the partner's again.
    const auto bytes = [](CABCBitmap const* b)
    {
        const u8* p = b->OpenRead();
        std::vector<u8> all(p, p + b->GetRowBytes() * b->GetHeight());
        b->CloseRead(&p);
        return all;
    };
    CModule recoloured(medium);
    CModule partner(medium);
    recoloured.SetColor(five);
    partner.SetColor(five);
    CABCBitmap const* shown = partner.GetPanel()->GetBackgroundBitmap();
    const std::vector<u8> before = bytes(shown);
    recoloured.SetColor(seven);
    EXPECT_EQ(partner.GetPanel()->GetBackgroundBitmap(), shown);
    EXPECT_EQ(bytes(shown), before);
    EXPECT_NE(bytes(recoloured.GetPanel()->GetBackgroundBitmap()), before);
    recoloured.SetColor(five);
    EXPECT_EQ(recoloured.GetPanel()->GetBackgroundBitmap(), shown);
}

TEST_F(PanelTest, ThePanelDrawsItsPictureOrOnlyItsItemsAndTheLockFrame)
{
    const CPanelBuilder pictured(kEnvADSRModuleInfo, 4, 205, false);
    const CPanelBuilder bare(kEnvADSRModuleInfo, 4, 0, false);
    CModule* shown = AddModule(pictured, 1, 20, 20);
    CModule* empty = AddModule(bare, 2, 300, 20);
    Paint();
    CABCBitmap const* picture = shown->GetPanel()->GetBackgroundBitmap();
    ASSERT_NE(picture, nullptr);
    const u8* p = picture->OpenRead();
    const NSPlatform::SColor first = NSPlatform::SColor::FromBytes(p[1], p[2], p[3]);
    picture->CloseRead(&p);
    // Where the bare panel draws nothing, the canvas shows through.
    EXPECT_EQ(Pixel(20, 20), first);
    EXPECT_EQ(Pixel(300, 20), CanvasBackground(300, 20));
    EXPECT_EQ(Pixel(400, 60), CanvasBackground(400, 60));

    // The mutator-lock frame: light on the top and left, dark on the right
    // and bottom, only for a locked module while the marks are shown.
    empty->Lock(true);
    empty->GetPanel()->Invalidate(true);
    Paint();
    EXPECT_EQ(Pixel(300, 20), CanvasBackground(300, 20));
    // The canvas invalidates the panels whose marks it switches.
    empty->GetPanel()->SetMutaLockVisible(true);
    empty->GetPanel()->Invalidate(true);
    Paint();
    const CLocalRect r = empty->GetPanel()->GetRect();
    const NSPlatform::SColor light = NSPlatform::SColor::FromBytes(0xFF, 0x80, 0x40);
    const NSPlatform::SColor dark = NSPlatform::SColor::FromBytes(0xC0, 0x40, 0x00);
    EXPECT_EQ(Pixel(r.fLeft, r.fTop), light);
    EXPECT_EQ(Pixel(r.fLeft + 1, r.fTop + 20), light);
    EXPECT_EQ(Pixel(r.fRight - 1, r.fTop + 20), dark);
    EXPECT_EQ(Pixel(r.fLeft + 20, r.fBottom - 1), dark);
    EXPECT_EQ(Pixel(r.fLeft + 20, r.fTop + 20), CanvasBackground(r.fLeft + 20, r.fTop + 20));
}

TEST_F(PanelTest, BlinkPicksTheLedsOfAGroupAndIgnoresBadGroups)
{
    CModule module(fEnv);
    CPanel* panel = module.GetPanel();
    struct SLedSpec
    {
        unsigned short group;
        bool multi;
    };
    // Groups: 0 holds four LEDs, 1 three, 2 twelve, 3 one multi LED, 40 one.
    std::vector<SLedSpec> specs(4, {0, false});
    specs.insert(specs.end(), 3, {1, false});
    specs.insert(specs.end(), 12, {2, false});
    specs.push_back({3, true});
    specs.push_back({40, false});
    std::vector<CTestLed*> leds;
    for (SLedSpec const& s : specs)
        leds.push_back(Item<CTestLed>(panel, 10, 10, s.group, s.multi));
    const auto colours = [&leds](std::size_t from, std::size_t n)
    {
        std::vector<int> all;
        for (std::size_t i = from; i < from + n; ++i)
            all.push_back(leds[i]->fColour);
        return all;
    };

    panel->Blink(0, 0x3005);
    EXPECT_EQ(colours(0, 4), (std::vector<int>{1, 0, 1, 0}));
    panel->Blink(2, 0x3005); // more than eleven LEDs: all off
    EXPECT_EQ(colours(7, 12), std::vector<int>(12, 0));
    panel->Blink(1, 4095);
    EXPECT_EQ(colours(4, 3), (std::vector<int>{1, 1, 1}));
    panel->Blink(1, 2);
    EXPECT_EQ(colours(4, 3), (std::vector<int>{0, 0, 1}));
    panel->Blink(1, 3); // past the group: none lit
    EXPECT_EQ(colours(4, 3), (std::vector<int>{0, 0, 0}));
    // A group of one LED takes the value itself, whatever its number.
    panel->Blink(40, 2);
    EXPECT_EQ(colours(20, 1), (std::vector<int>{2}));
    panel->Blink(3, 3);
    EXPECT_EQ(colours(19, 1), (std::vector<int>{3}));
    // Groups the panel does not have change nothing.
    const std::vector<int> before = colours(0, leds.size());
    for (unsigned short g : {4, 39, 41, 999, 0xFFFF})
        panel->Blink(g, 1);
    EXPECT_EQ(colours(0, leds.size()), before);

    EXPECT_EQ(panel->GetLedGroupCnt(), 4); // 0, 1, 2, 3 in order; 40 is not counted
    EXPECT_TRUE(panel->IsMutliLedGroup(0));
    EXPECT_TRUE(panel->IsMutliLedGroup(3)); // one multi LED
    EXPECT_FALSE(panel->IsMutliLedGroup(40));
    EXPECT_FALSE(panel->IsMutliLedGroup(5));
    EXPECT_EQ(panel->GetMultiLedCnt(), 1);
    EXPECT_EQ(panel->GetSingleLedCnt(), 20);
    EXPECT_TRUE(panel->IsMultiLed(19));
    EXPECT_FALSE(panel->IsMultiLed(999));
    EXPECT_FALSE(panel->IsLedAssignable(leds[0])); // the type has no LED table
}

TEST_F(PanelTest, LedGroupCountsFollowTheOrderOfFirstLeds)
{
    struct SCase
    {
        std::vector<unsigned short> groups;
        unsigned short count;
    };
    for (SCase const& c :
         {SCase{{0, 1, 1, 2}, 3}, SCase{{1, 0}, 1}, SCase{{}, 0}, SCase{{0, 0, 2, 1}, 2}})
    {
        CModule module(fEnv);
        for (unsigned short g : c.groups)
            Item<CTestLed>(module.GetPanel(), 0, 0, g);
        EXPECT_EQ(module.GetPanel()->GetLedGroupCnt(), c.count);
    }
}

TEST_F(PanelTest, PanelsDeleteTheirItemsAndLeaveTheirCanvas)
{
    {
        CModule module(fEnv);
        for (int i = 0; i < 5; ++i)
            Item<CTestLed>(module.GetPanel(), 10 * i, 10, i);
        Control(module.GetPanel(), 10, 30);
        Item<CPnlLogicInHole>(module.GetPanel(), 50, 30);
        EXPECT_EQ(CTestLed::gAlive, 5);
    }
    EXPECT_EQ(CTestLed::gAlive, 0);

    CModule* onCanvas = AddModule(fEnv, 5, 10, 10);
    Item<CTestLed>(onCanvas->GetPanel(), 10, 10, 0);
    const std::size_t children = fCanvas->CountSubViews();
    fPatch->GetPatchData(NSFile_V7::kVoiceArea).RemoveModule(5);
    EXPECT_EQ(fCanvas->CountSubViews(), children - 1);
    EXPECT_EQ(CTestLed::gAlive, 0);

    // Sorting by module id.
    const std::unique_ptr<CPanel> a = fEnv.BuildNewPanel();
    const std::unique_ptr<CPanel> b = fEnv.BuildNewPanel();
    a->SetID(7);
    b->SetID(3);
    std::vector<CPanel const*> panels{a.get(), b.get()};
    std::sort(panels.begin(), panels.end(), CLessModuleID());
    EXPECT_EQ(panels.front(), b.get());
}

} // namespace
} // namespace NSPanelTest
