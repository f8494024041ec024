#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "gui/Color.h"
#include "gui/widgets/CComboBoxView.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CNativeMenu.h"
#include "platform/window/EEventKind.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"
#include "tests/portable/Panel/items/PanelItemsFixture.h"

#include <optional>

namespace NSPanelItemsTest
{
namespace
{

class ComboBoxTest : public PanelItemsFixture
{
protected:
    void SetUp() override
    {
        PanelItemsFixture::SetUp();
        fCombo = std::make_unique<CComboBoxView>(fBackdrop.get());
        fMenu = CMenu::GetMenuList().back();
        fCombo->Position(&kComboRect);
    }
    void TearDown() override
    {
        fCombo.reset();
        PanelItemsFixture::TearDown();
    }

    // The pixels of the arrow strip, the view's rightmost 9 columns, as the
    // window shows them after a full redraw.
    std::vector<NSPlatform::SColor> ArrowStrip()
    {
        fBackdrop->Invalidate(false);
        Update();
        std::vector<NSPlatform::SColor> strip;
        for (int y = kComboRect.fTop; y < kComboRect.fBottom; ++y)
            for (int x = kComboRect.fRight - 9; x < kComboRect.fRight; ++x)
                strip.push_back(Pixel(x, y));
        return strip;
    }

    void AddItems(int count)
    {
        for (int i = 0; i < count; ++i)
            fCombo->AddItem(static_cast<unsigned long>(i), "Item " + std::to_string(i));
    }

    // Clicks the combo box with the mouse button held; the menu pops up and
    // the button is released over `pick` (an item's position), or far away
    // when there is none.
    void ClickAndPick(std::optional<u16> pick)
    {
        using EType = NSPlatform::SInputEvent::EType;
        s16 h = 0, v = 0;
        fWindow->MacLocalToGlobal(kComboRect.fLeft, kComboRect.fTop, &h, &v);
        NSPlatform::SPoint over{700, 900};
        if (pick)
        {
            const NSPlatform::CMenuLayout layout(*fMenu->MacGetMenuHandle());
            const NSPlatform::SPixelRect r =
                layout.ItemRect(static_cast<u16>(*pick + 1)).Offset(h, v - layout.ItemRect(2).top);
            over = {static_cast<s16>((r.top + r.bottom) / 2),
                    static_cast<s16>((r.left + r.right) / 2)};
        }
        auto mouse = [](EType type, bool pressed, NSPlatform::SPoint at)
        {
            NSPlatform::SInputEvent in;
            in.type = type;
            in.button = NSPlatform::kInputLeftButton;
            in.pressed = pressed;
            in.position = at;
            return in;
        };
        fSystem->Script(mouse(EType::kMouseButton, true, {v, h}));
        // The press is taken as the event loop would before the click; the
        // window's update records stay queued.
        NSPlatform::SEventRecord record;
        ASSERT_TRUE(fSystem->WaitNextEvent(
            NSPlatform::EventMaskBit(NSPlatform::EEventKind::kMouseDown), 0, record));
        const std::uint32_t tick = fClock.Ticks();
        fSystem->Script(mouse(EType::kMouseMotion, false, over), tick + 10);
        fSystem->Script(mouse(EType::kMouseButton, false, over), tick + 50);
        fCombo->Click(CClickSpec(CClickSpec::kClick, kComboRect.fLeft, kComboRect.fTop, 0,
                                 CModifierKeyStatus()));
    }

    static inline const CLocalRect kComboRect{20, 150, 120, 164};
    std::unique_ptr<CComboBoxView> fCombo;
    CMenu* fMenu = nullptr;
};

TEST_F(ComboBoxTest, TheSelectedItemsTextIsShownAsSoonAsItExists)
{
    EXPECT_EQ(fCombo->GetShownText(), "");
    AddItems(4);
    EXPECT_EQ(fCombo->GetShownText(), "Item 0");
    struct SCase
    {
        unsigned long select;
        const char* shown;
    };
    // An id without an item keeps the text shown.
    for (SCase t : {SCase{2, "Item 2"}, SCase{2, "Item 2"}, SCase{9, "Item 2"}, SCase{3, "Item 3"},
                    SCase{4, "Item 3"}})
    {
        fCombo->SetSelectedItem(t.select);
        EXPECT_EQ(fCombo->GetSelectedItem(), t.select);
        EXPECT_EQ(fCombo->GetShownText(), t.shown) << t.select;
        unsigned long requested = 0;
        EXPECT_FALSE(fCombo->GetRequestedChange(&requested));
    }
    // An item added later under the selected id is shown at once.
    CComboBoxView other(fBackdrop.get());
    other.SetSelectedItem(1);
    other.AddItem(0, "Zero");
    EXPECT_EQ(other.GetShownText(), "");
    other.AddItem(1, "One");
    EXPECT_EQ(other.GetShownText(), "One");
}

TEST_F(ComboBoxTest, APickStandsAsARequestUntilTheOwnerSelectsIt)
{
    AddItems(4);
    fCombo->SetSelectedItem(1);
    struct SCase
    {
        std::optional<u16> pick;
        std::optional<unsigned long> request; // none: no request
    };
    const SCase cases[] = {
        {std::nullopt, std::nullopt}, // dismissed
        {1, std::nullopt},            // the shown item again
        {3, 3},
        {0, 0},
    };
    const std::vector<NSPlatform::SColor> released = ArrowStrip();
    for (SCase const& t : cases)
    {
        ClickAndPick(t.pick);
        // The arrow strip, pressed while the menu was open, is up again.
        EXPECT_EQ(ArrowStrip(), released);
        for (int asked = 0; asked < 2; ++asked)
        {
            unsigned long requested = 99;
            EXPECT_EQ(fCombo->GetRequestedChange(&requested), t.request.has_value());
            if (t.request)
            {
                EXPECT_EQ(requested, *t.request) << "asked again: not one-shot";
            }
        }
        if (t.request)
        {
            fCombo->SetSelectedItem(*t.request);
            unsigned long requested = 0;
            EXPECT_FALSE(fCombo->GetRequestedChange(&requested));
            EXPECT_EQ(fCombo->GetShownText(), "Item " + std::to_string(*t.request));
        }
    }
}

TEST_F(ComboBoxTest, TheTextFillsAllButTheArrowStripOnTheRight)
{
    AddItems(2);
    fBackdrop->Invalidate(false);
    Update();
    NSPlatform::CSurface one(1, 1, 32);
    one.SetPixel(0, 0, Color::kTextViewBackColor.MacGetRGBColor());
    EXPECT_EQ(Pixel(kComboRect.fLeft + 1, kComboRect.fTop + 1), one.GetPixel(0, 0));
    EXPECT_EQ(Pixel(kComboRect.fRight - 10, kComboRect.fTop + 1), one.GetPixel(0, 0));
    // The strip is the framed drop-down part, drawn released in its own
    // 9 columns at the right: the same pixels as the part draws alone there.
    CFrameButtonGUI alone(fBackdrop.get(), CFrameButtonGUI::kFrameWide);
    alone.SetState(CFrameButtonGUI::kUp);
    const std::vector<NSPlatform::SColor> inCombo = ArrowStrip();
    // The part alone, painted over the combo box's own strip.
    {
        CCanvas canvas(fBackdrop->GetCanvasSpec());
        const CLocalRect strip(static_cast<s16>(kComboRect.fRight - 9), kComboRect.fTop,
                               kComboRect.fRight, kComboRect.fBottom);
        canvas.DrawRect(&strip, CRGBColor::kWhite);
        alone.DrawDropDown(strip);
    }
    std::vector<NSPlatform::SColor> drawnAlone;
    for (int y = kComboRect.fTop; y < kComboRect.fBottom; ++y)
        for (int x = kComboRect.fRight - 9; x < kComboRect.fRight; ++x)
            drawnAlone.push_back(Pixel(x, y));
    EXPECT_EQ(inCombo, drawnAlone);
    // The strip's face lies inside its frame, in the released face colour.
    NSPlatform::CSurface face(1, 1, 32);
    face.SetPixel(0, 0, Color::kBtnFaceNoGroupUp.MacGetRGBColor());
    EXPECT_EQ(inCombo[4 * 9 + 4], face.GetPixel(0, 0));
}

} // namespace
} // namespace NSPanelItemsTest
