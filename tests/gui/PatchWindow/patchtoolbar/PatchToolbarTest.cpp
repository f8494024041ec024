/*
 * Runs a CPatchToolbar in a bare window over a model patch and checks it as a user would meet it,
 * through scripted clicks, shown text and painted pixels. Edits of voices, category and cable
 * colours are read back from the patch's requested header, while copies between variations are
 * read back from the level module's parameter. The band lies at the window's origin, so the
 * rectangles in the layout test double as click points in the others. Menus are walked with
 * look-alike menus that supply the item positions. Events are only queued by a script call, so the
 * helpers pump the loop until the queue is empty before a test looks at the outcome.
 */
#include "Vostrane/Core/draw/CRGBColor.h"
#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuItemInfo.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "gui/PatchWindow/CRenderABC.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/ParamTextLevels.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CModelPatchTest.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/PopUpMenuPath.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSPatchToolbarTest
{
namespace
{

using namespace NSVostrane;
using NSFile_V7::kPatchSettings;
using NSTestSupport::SMenuStep;

// The values of the header's fVoiceMode. The voice count is kept beside the mode and shown only in
// kPoly; a value of 3 matches none of them and shows as empty text.
constexpr std::uint32_t kPoly = 0;
constexpr std::uint32_t kMono = 1;
constexpr std::uint32_t kLegato = 2;

// Lends its root view to the toolbar as a parent, so the band runs without the rest of a patch
// window.
class CBandWindow : public CDocumentWindow
{
public:
    CBandWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Band") {}
};

// The rightmost control ends at x 712 and the band is 25 high, so everything a test clicks or
// samples lies inside the window.
constexpr s16 kWidth = 760;
constexpr s16 kHeight = 60;

class PatchToolbarTest : public NSTestSupport::CModelPatchTest
{
protected:
    void SetUp() override
    {
        // The toolbar is built on fPatch, so the base class's set-up has to come first.
        CModelPatchTest::SetUp();
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CBandWindow>(), 40, 60, kWidth, kHeight);
        fToolbar = std::make_unique<CPatchToolbar>(fWindow->GetRootView(), fPatch.get());
        const CLocalRect band(0, 0, kWidth, CPatchToolbar::kToolbarHeight);
        // The band starts at 0, 0, which makes toolbar coordinates and window-local coordinates
        // the same. It gets its own rectangle before its subviews are laid out in it.
        fToolbar->Position(&band);
        fToolbar->PositionSubViews();
        Pump(2);
    }

    void TearDown() override
    {
        // The capture owner is kept statically, beyond a single test. A capture left behind is
        // ended here while the view that holds it still exists.
        if (CView::GetMouseCaptureOwner() != nullptr)
            CView::GetMouseCaptureOwner()->EndMouseCapture();
        // The toolbar is owned by the fixture but hangs under the window's root view, so it goes
        // before the windows are closed.
        fToolbar.reset();
        CABCWindow::CloseAll();
        CModelPatchTest::TearDown();
    }

    // Handed out by reference: a test that compares the header before and after a click takes a
    // copy first, as the shake button's check does.
    CPatchHeader const& Requested() const { return fPatch->GetRequestedPatchHeader(); }

    // The requested header changed by the edit, as the band's own edits
    // change it.
    template <class TEdit> void Request(TEdit edit)
    {
        // The edit works on a copy of the whole requested header, so fields it leaves alone keep
        // their last requested values.
        CPatchHeader header = fPatch->GetRequestedPatchHeader();
        edit(header);
        fPatch->RequestPatchHeaderChange(header);
        // Tests read the views' text right after a request without pumping, so the refresh is
        // forced here.
        fApp->ForceInvalidate();
    }

    // A left click at the window-local point, press and release on the
    // headless clock's same tick: a stepper never repeats.
    void ClickAt(int x, int y)
    {
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, true, static_cast<s16>(x),
                                                         static_cast<s16>(y)));
        fSystem->Script(NSTestSupport::LeftButtonEventAt(*fWindow, false, static_cast<s16>(x),
                                                         static_cast<s16>(y)));
        while (fSystem->HasScriptedInput())
            Pump();
        // The queue is empty as soon as the release has been taken in; one more pass lets its
        // consequences run.
        Pump();
    }

    void ClickOn(CView const& view)
    {
        // The centre in whole pixels: the init button at (453, 5, 478, 19) is clicked at (465,
        // 12).
        const CLocalRect r = view.GetRect();
        ClickAt((r.fLeft + r.fRight) / 2, (r.fTop + r.fBottom) / 2);
    }

    // A right click at the window-local point, then the walk through the
    // menu that opens there; `path` names items of menus laid out like it.
    void RightClickAndChoose(int x, int y, std::vector<SMenuStep> const& path)
    {
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(static_cast<s16>(x), static_cast<s16>(y), &h, &v);
        // SPoint takes the vertical coordinate first, so h and v swap places here.
        const NSPlatform::SPoint at{v, h};
        // The pointer settles on the point for two passes before the button goes down.
        fSystem->Script(
            NSTestSupport::MotionEventAt(*fWindow, static_cast<s16>(x), static_cast<s16>(y)));
        Pump(2);
        NSPlatform::SInputEvent right = NSTestSupport::LeftButtonEvent(true, at);
        right.button = NSPlatform::kInputRightButton;
        // Each event gets a later tick than the one before: from tick 100 the press comes at 105
        // and the release at 110, and the menu walk is scripted from 110 onwards.
        std::uint32_t tick = fClock.Ticks();
        fSystem->Script(right, tick += 5);
        right.pressed = false;
        fSystem->Script(right, tick += 5);
        NSTestSupport::ScriptMenuPath(*fSystem, tick, at, path);
        while (fSystem->HasScriptedInput())
            Pump();
        Pump();
    }

    // The whole window drawn afresh.
    void Paint()
    {
        // Pixel reads the window's surface directly, so the drawing has to happen now and cannot
        // wait for a later pass.
        fApp->ForceInvalidate();
        fWindow->Invalidate();
        fWindow->ForcePaint();
    }

    NSPlatform::SColor Pixel(int x, int y) const
    {
        return fWindow->GetNative()->Surface().GetPixel(x, y);
    }

    // The colour as the window's surface stores it.
    static NSPlatform::SColor Of(CRGBColor const& c)
    {
        // Sending the expected colour through a surface applies the same conversion that painted
        // pixels undergo, so the two can be compared exactly.
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }

    // Parameter 0 of the level module stands as the probe for a whole variation: a copy between
    // variations shows up as a changed value here.
    u8 Level(u8 variation) const
    {
        return fPatch->GetPatchData(kPatchSettings)
            .GetModule(CPatchToolbar::kLevelModule)
            ->GetParamValue(0, variation);
    }
    void SetLevel(u8 variation, u8 value)
    {
        fPatch->GetPatchData(kPatchSettings)
            .GetModule(CPatchToolbar::kLevelModule)
            ->SetParamValue(0, variation, value);
    }

    // Not owned: CloseAll in TearDown disposes of the window.
    CABCWindow* fWindow = nullptr;
    std::unique_ptr<CPatchToolbar> fToolbar;
};

// Menus laid out like the band's two context menus.
struct SVariationMenus
{
    // Declared before the menu that refers to it as a submenu. Members are destroyed in reverse
    // order, so the referring menu goes first.
    CMenu copyTo;
    CMenu menu;
    SVariationMenus()
    {
        // Item indexes count from 0, so "Variation 5" is index 4, the same number as the variation
        // it stands for.
        for (int v = 1; v <= 8; ++v)
            copyTo.AppendItem(("Variation " + std::to_string(v)).c_str(), 0);
        // The divider takes up index 8, which puts "Variation Init" at 9.
        CMenuItemInfo divider;
        divider.fItemType = CMenuItemInfo::kTypeDivider;
        copyTo.AppendItem(&divider);
        copyTo.AppendItem("Variation Init", 0);
        menu.AppendItem("Copy Focused To", 0);
        menu.SetSubMenu(0, &copyTo);
    }
};

struct SVoicesMenu
{
    // Index 0 is Legato, 1 is Mono, and the counts follow, so index 5 picks 16 voices.
    CMenu menu;
    SVoicesMenu()
    {
        for (char const* text : {"Legato", "Mono", "2", "4", "8", "16", "32"})
            menu.AppendItem(text, 0);
    }
};

TEST_F(PatchToolbarTest, TheBandPlacesItsControlsAndHoldsTheLevelPanel)
{
    EXPECT_EQ(CPatchToolbar::GetHeight(), 25);
    EXPECT_TRUE(fToolbar->GetNameView().GetRect().IsEqual(CLocalRect(31, 5, 131, 19)));
    EXPECT_TRUE(fToolbar->GetCategoryBox().GetRect().IsEqual(CLocalRect(133, 5, 202, 19)));
    EXPECT_TRUE(fToolbar->GetVoicesView().GetRect().IsEqual(CLocalRect(236, 5, 276, 19)));
    EXPECT_TRUE(fToolbar->GetVoicesButtons().GetRect().IsEqual(CLocalRect(278, 2, 289, 23)));
    // A pointer that is null once the toolbar is disposed, so it is checked before use. The width
    // below follows from a step of 14 and one closing border: 8 * 14 + 1 = 113 = 448 - 335.
    ASSERT_NE(fToolbar->GetVariationButtons(), nullptr);
    // Eight buttons of 15 sharing their borders.
    EXPECT_TRUE(fToolbar->GetVariationButtons()->GetRect().IsEqual(CLocalRect(335, 5, 448, 19)));
    EXPECT_TRUE(fToolbar->GetInitButton().GetRect().IsEqual(CLocalRect(453, 5, 478, 19)));
    for (unsigned char c = 0; c < CPatchToolbar::kCableColors; ++c)
    {
        // Buttons are 14 wide but start 13 apart, so neighbours overlap by one border column:
        // colour 0 covers 592 to 606 and colour 1 starts at 605.
        const s16 left = static_cast<s16>(592 + 13 * c);
        EXPECT_TRUE(
            fToolbar->GetColorButton(c).GetRect().IsEqual(CLocalRect(left, 5, left + 14, 19)))
            << int(c);
    }
    EXPECT_TRUE(fToolbar->GetHideAllButton().GetRect().IsEqual(CLocalRect(683, 5, 698, 19)));
    EXPECT_TRUE(fToolbar->GetShakeButton().GetRect().IsEqual(CLocalRect(697, 5, 712, 19)));
    EXPECT_EQ(fToolbar->GetCategoryBox().GetShownText(), ParamText::PatchCategory(0));
    // A std::string must not be built from a null pointer; a missing tip becomes an empty string
    // and fails the comparison instead.
    const auto tip = [](CView const& v)
    { return std::string(v.GetToolTipText() != nullptr ? v.GetToolTipText() : ""); };
    EXPECT_EQ(tip(*fToolbar->GetVariationButtons()), "Variation");
    EXPECT_EQ(tip(fToolbar->GetInitButton()), "recall variation init");
    EXPECT_EQ(tip(fToolbar->GetColorButton(4)), "show/hide cables");
    EXPECT_EQ(tip(fToolbar->GetHideAllButton()), "hide/show all cables");
    EXPECT_EQ(tip(fToolbar->GetShakeButton()), "shake cables");

    // The band shows the level module's own panel rather than making one, so the same pointer must
    // come back from the module and from both toolbar getters.
    CPanel* level =
        fPatch->GetPatchData(kPatchSettings).GetModule(CPatchToolbar::kLevelModule)->GetPanel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(fToolbar->GetLevelPanel(), level);
    EXPECT_EQ(fToolbar->GetPanel(CPatchToolbar::kLevelModule), level);
    EXPECT_TRUE(level->GetRect().IsEqual(CLocalRect(513, 1, 550, 24)));
    EXPECT_EQ(level->GetSuperView(), fToolbar.get());
    EXPECT_EQ(level->GetBkg(), fToolbar.get());

    // Dispose must detach the panel, not delete it: it is still read afterwards through the
    // module's pointer. TearDown destroys the toolbar later, so disposing first has to be allowed.
    fToolbar->Dispose();
    EXPECT_EQ(fToolbar->GetVariationButtons(), nullptr);
    EXPECT_EQ(fToolbar->GetLevelPanel(), nullptr);
    EXPECT_EQ(level->GetSuperView(), nullptr);
    EXPECT_EQ(level->GetBkg(), nullptr);
}

TEST_F(PatchToolbarTest, TheVoicesViewShowsTheCountOrTheMode)
{
    // The count stays at 7 throughout, so only the mode can change the text.
    struct SCase
    {
        std::uint32_t mode;
        unsigned char voices;
        char const* shown;
    } const cases[] = {{kPoly, 7, "7"}, {kMono, 7, "Mono"}, {kLegato, 7, "Legato"}, {3, 7, ""}};
    for (SCase const& c : cases)
    {
        Request(
            [&](CPatchHeader& h)
            {
                h.fVoiceMode = c.mode;
                h.SetVoiceCount(c.voices);
            });
        EXPECT_EQ(fToolbar->GetVoicesView().GetString(), c.shown) << c.mode;
    }
}

TEST_F(PatchToolbarTest, TheStepperChangesTheVoicesWithinTheirLimits)
{
    // Start mode, start count and direction, then the expected mode and count. The steps form one
    // ladder: Legato, Mono, then 2 to 32 voices, and both ends hold. Crossing into or out of a
    // mode leaves the stored count alone, so Mono with 5 goes up to 5 voices, not 2.
    struct SCase
    {
        std::uint32_t mode;
        unsigned char voices;
        bool up;
        std::uint32_t mode2;
        unsigned char voices2;
    } const cases[] = {
        {kPoly, 32, true, kPoly, 32},    {kPoly, 31, true, kPoly, 32},
        {kPoly, 3, false, kPoly, 2},     {kPoly, 2, false, kMono, 2},
        {kLegato, 5, false, kLegato, 5}, {kMono, 5, false, kLegato, 5},
        {kLegato, 5, true, kMono, 5},    {kMono, 5, true, kPoly, 5},
    };
    for (SCase const& c : cases)
    {
        // Each case sets both fields anew, so none depends on where the last click ended.
        Request(
            [&](CPatchHeader& h)
            {
                h.fVoiceMode = c.mode;
                h.SetVoiceCount(c.voices);
            });
        // The upper half increments, the lower decrements.
        ClickAt(283, c.up ? 4 : 20);
        EXPECT_EQ(Requested().fVoiceMode, c.mode2) << c.mode << " " << int(c.voices) << c.up;
        EXPECT_EQ(Requested().GetVoiceCount(), c.voices2) << c.mode << " " << int(c.voices) << c.up;
    }
}

TEST_F(PatchToolbarTest, TheVoicesMenuSetsModeOrCountEvenWhileLocked)
{
    // Marking the notes dirty locks the patch. Header requests must still go through, unlike the
    // variation copies in the tests below.
    fPatch->MarkCurrentNotesAsDirty();
    ASSERT_TRUE(fPatch->IsLocked());
    const SVoicesMenu like;
    RightClickAndChoose(250, 10, {{&like.menu, 5}});
    EXPECT_EQ(Requested().fVoiceMode, kPoly);
    EXPECT_EQ(Requested().GetVoiceCount(), 16);
    // The stepper opens the same menu as the text view. Picking a mode keeps the count of 16
    // chosen before.
    RightClickAndChoose(283, 12, {{&like.menu, 0}});
    EXPECT_EQ(Requested().fVoiceMode, kLegato);
    EXPECT_EQ(Requested().GetVoiceCount(), 16);
    RightClickAndChoose(250, 10, {{&like.menu, 1}});
    EXPECT_EQ(Requested().fVoiceMode, kMono);
}

TEST_F(PatchToolbarTest, TheCategoryBoxOffersSixteenCategoriesAndStoresThePick)
{
    // The box's menu: the one whose items are the sixteen category names.
    CMenu const* items = nullptr;
    // The box's menu is searched for in the list of all menus. An item name is compared only after
    // the count has matched 16, so an empty menu's unfilled record is never read.
    for (CMenu const* m : CMenu::GetMenuList())
    {
        CMenuItemInfo first;
        if (m->CountItems() > 0)
            m->GetItemInfo(0, &first);
        if (m->CountItems() == 16 && std::string(first.fName) == ParamText::PatchCategory(0))
            items = m;
    }
    ASSERT_NE(items, nullptr);
    CMenuItemInfo last;
    items->GetItemInfo(15, &last);
    EXPECT_STREQ(last.fName, ParamText::PatchCategory(15));

    // Pressed on the box, released over the last item.
    s16 h = 0, v = 0;
    fWindow->MacLocalToGlobal(133, 5, &h, &v);
    const NSPlatform::CMenuLayout layout(*items->MacGetMenuHandle());
    // ItemRect counts from 1 where GetItemInfo counts from 0, so 16 here is the item read as 15
    // above.
    const NSPlatform::SPixelRect r = layout.ItemRect(16).Offset(h, v - layout.ItemRect(2).top);
    const NSPlatform::SPoint over{static_cast<s16>((r.top + r.bottom) / 2),
                                  static_cast<s16>((r.left + r.right) / 2)};
    fSystem->Script(NSTestSupport::LeftButtonEvent(true, {v, h}));
    // The helper only supplies a motion event; its position is replaced because the target is
    // already in global coordinates.
    NSPlatform::SInputEvent move = NSTestSupport::MotionEventAt(*fWindow, 0, 0);
    move.position = over;
    fSystem->Script(move, fClock.Ticks() + 10);
    fSystem->Script(NSTestSupport::LeftButtonEvent(false, over), fClock.Ticks() + 50);
    while (fSystem->HasScriptedInput())
        Pump();
    Pump();
    EXPECT_EQ(Requested().GetCategory(), 15u);
    EXPECT_EQ(fToolbar->GetCategoryBox().GetSelectedItem(), 15u);
    EXPECT_EQ(fToolbar->GetCategoryBox().GetShownText(), ParamText::PatchCategory(15));
}

TEST_F(PatchToolbarTest, InitCopiesTheInitVariationIntoTheFocusedOneUnlessLocked)
{
    // Three different values show which variation was read and which was written.
    SetLevel(CPatchToolbar::kInitVariation, 77);
    SetLevel(2, 10);
    SetLevel(3, 11);
    // Buttons step by 14, so the third one, index 2, starts at 363 and x 370 is near its middle.
    ClickAt(335 + 2 * 14 + 7, 12);
    ASSERT_EQ(fPatch->GetFocusedParamSetting(), 2);
    ASSERT_EQ(fToolbar->GetVariationButtons()->fSelected, 2);

    ClickOn(fToolbar->GetInitButton());
    EXPECT_EQ(Level(2), 77);
    EXPECT_EQ(Level(3), 11);

    // Put back to 10, so that a copy made despite the lock would show as 77.
    SetLevel(2, 10);
    fPatch->MarkCurrentNotesAsDirty();
    ClickOn(fToolbar->GetInitButton());
    EXPECT_EQ(Level(2), 10);
}

TEST_F(PatchToolbarTest, TheCopyMenuCopiesTheFocusedVariationUnlessLocked)
{
    // Variation 0 is the focused one here, so 40 is the value a copy must carry.
    SetLevel(0, 40);
    SetLevel(4, 1);
    SetLevel(CPatchToolbar::kInitVariation, 2);
    const SVariationMenus like;
    // "Variation 5", then "Variation Init" past the divider.
    RightClickAndChoose(340, 12, {{&like.menu, 0}, {&like.copyTo, 4}});
    EXPECT_EQ(Level(4), 40);
    RightClickAndChoose(340, 12, {{&like.menu, 0}, {&like.copyTo, 9}});
    EXPECT_EQ(Level(CPatchToolbar::kInitVariation), 40);

    // The focused variation's own item cannot be chosen.
    SetLevel(0, 41);
    RightClickAndChoose(340, 12, {{&like.menu, 0}, {&like.copyTo, 0}});
    EXPECT_EQ(Level(0), 41);

    // Variation 4 still holds the earlier copy; set to 1, it would reveal another copy by turning
    // to 41.
    SetLevel(4, 1);
    fPatch->MarkCurrentNotesAsDirty();
    RightClickAndChoose(340, 12, {{&like.menu, 0}, {&like.copyTo, 4}});
    EXPECT_EQ(Level(4), 1);
}

TEST_F(PatchToolbarTest, TheCableButtonsShowAndChangeTheHeadersVisibility)
{
    for (unsigned char c = 0; c < CPatchToolbar::kCableColors; ++c)
    {
        EXPECT_TRUE(fToolbar->GetColorButton(c).fCheckState) << int(c);
        // Button indexes and ECableColor values share one numbering, so the cast gives the colour
        // each button must wear.
        EXPECT_TRUE(fToolbar->GetColorButton(c).GetGUI().GetColor().IsEqual(
            CRenderABC::GetRGBColor(static_cast<NSFile_V11::ECableColor>(c))))
            << int(c);
    }
    // This button works the other way round from the colour buttons: checked means the cables are
    // hidden.
    EXPECT_FALSE(fToolbar->GetHideAllButton().fCheckState);

    ClickOn(fToolbar->GetColorButton(3));
    EXPECT_FALSE(Requested().IsCabelColorVisible(3));
    EXPECT_TRUE(Requested().IsCabelColorVisible(2));
    EXPECT_FALSE(fToolbar->GetColorButton(3).fCheckState);
    ClickOn(fToolbar->GetColorButton(3));
    EXPECT_TRUE(Requested().IsCabelColorVisible(3));

    ClickOn(fToolbar->GetHideAllButton());
    EXPECT_FALSE(Requested().AreCablesVisible());
    EXPECT_TRUE(fToolbar->GetHideAllButton().fCheckState);
    ClickOn(fToolbar->GetHideAllButton());
    EXPECT_TRUE(Requested().AreCablesVisible());

    // The shake button asks nothing of the header.
    const CPatchHeader before = Requested();
    ClickOn(fToolbar->GetShakeButton());
    EXPECT_TRUE(Requested() == before);
}

TEST_F(PatchToolbarTest, TheMorphAndFloaterModulesAreNotShownHere)
{
    // These modules have no panel in the band, so setting a parameter or asking for a hint must
    // pass without an exception and leave no hint behind.
    for (unsigned char module : {1, 3, 4, 5, 6, 7})
    {
        EXPECT_EQ(fToolbar->GetPanel(module), nullptr) << int(module);
        EXPECT_NO_THROW(fToolbar->PrfSetParam(module, 0, 5)) << int(module);
        fToolbar->UpdateParamHint(module, 0);
    }
    EXPECT_EQ(fToolbar->GetHintList().CountHints(), 0u);
    // The level module's hint is the band's own.
    fToolbar->UpdateParamHint(CPatchToolbar::kLevelModule, 0);
    EXPECT_EQ(fToolbar->GetHintList().CountHints(), 1u);
}

TEST_F(PatchToolbarTest, TheBandIsDrawnWithItsEdgesAndCaptions)
{
    Paint();
    // The picture is for viewing by eye; no check reads it back.
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/patch-toolbar.png";
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);

    // Rows 0 and 24 are the band's first and last. The point (320, 22) lies between the stepper
    // and the variation buttons, below the caption, where only the plain face shows.
    EXPECT_EQ(Pixel(150, 0), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(150, 24), Of(CRGBColor::kDarkGray));
    EXPECT_EQ(Pixel(320, 22), Of(Color::kToolbarBack));
    // Each caption leaves dark pixels in its box, left of the controls; the
    // face is light.
    const auto dark = [](NSPlatform::SColor c)
    { return c.RedByte() < 96 && c.GreenByte() < 96 && c.BlueByte() < 96; };
    // With a dark face every box would count as inked, and the caption checks would prove nothing.
    ASSERT_FALSE(dark(Of(Color::kToolbarBack)));
    struct SBox
    {
        int left, top, right, bottom;
        char const* caption;
    } const boxes[] = {{3, 3, 30, 20, "Patch Name"},
                       {211, 3, 235, 20, "Voice Mode"},
                       {297, 6, 334, 16, "Variation"},
                       {488, 3, 512, 20, "Patch Level"},
                       {560, 3, 591, 20, "Visible Cables"}};
    for (SBox const& b : boxes)
    {
        // Counting dark pixels, not comparing pictures, keeps the check independent of exact glyph
        // shapes.
        int inked = 0;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                inked += dark(Pixel(x, y)) ? 1 : 0;
        EXPECT_GT(inked, 10) << b.caption;
    }
}

TEST_F(PatchToolbarTest, ConnectedTheVoicesViewShowsTheInstrumentsCountBesideTheRequested)
{
    Connect(CPatch::TSlot(0));
    Request(
        [](CPatchHeader& h)
        {
            h.fVoiceMode = kPoly;
            h.SetVoiceCount(4);
        });
    // The request has to travel to the simulated instrument and its answer back before the view
    // can show both counts: the instrument's first, the requested one in brackets.
    SlotRig().Settle();
    fApp->ForceInvalidate();
    EXPECT_EQ(fToolbar->GetVoicesView().GetString(), "1 (4)");

    // The instrument finds no voice for the slot: the count turns red.
    SlotRig().Instrument().fSlots[0].fVoices = 0;
    // Setting fVoices changes only the instrument's side; this message brings the new count to the
    // editor.
    SlotRig().SendFromInstrument(SlotRig().Instrument().VoicesData(), 4,
                                 CSimEditorProtocol::kVoidSession);
    fApp->ForceInvalidate();
    EXPECT_EQ(fToolbar->GetVoicesView().GetString(), "0 (4)");
    Paint();
    const CLocalRect r = fToolbar->GetVoicesView().GetRect();
    // With the view at (236, 5, 276, 19) this samples (273, 7), just inside its top right corner.
    EXPECT_EQ(Pixel(r.fRight - 3, r.fTop + 2), Of(CRGBColor::kRed));
}

} // namespace
} // namespace NSPatchToolbarTest
