// Module panels drawn as the editor shows them, written as PNG files into
// the build folder for looking at (panel-*.png) and checked at chosen
// pixels: an oscillator, a filter, an envelope, a mixer and an output from
// their layouts, each tinted in a module colour at its column and row of a
// patch canvas; the output's meters beside its buttons; the filter's part
// selector showing its choices and opening its popup; the morph strip; and
// the arpeggiator's settings panel.

#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/morph/CMorphContainer.h"
#include "gui/morph/CPnlMorphName.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CMBGeneric.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Panel/popups/CMenuFloater.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CPanelWindowFixture.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace
{

using NSVostrane::u8;

constexpr int kMargin = 10;

struct SSubject
{
    u8 fType;
    char const* fFile;
    NSFile_V11::EModuleColor fColor;
    u8 fColumn;
    u8 fRow;
};

void PrintTo(SSubject const& s, std::ostream* out)
{
    *out << s.fFile;
}

class PanelRenderTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    void TearDown() override
    {
        fCanvas.reset();
        fModule.reset();
        fPanel.reset();
        fPatch.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    // The catalogue and the patch made, then the window sized to a panel and
    // a margin.
    void Open(int width, int height)
    {
        MakeCatalogue();
        OpenWindow(width + 2 * kMargin, height + 2 * kMargin);
    }
    void MakeCatalogue()
    {
        StartApplication();
        if (fFactory != nullptr)
            return;
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        fPatch = std::make_unique<CPatch>(false, nullptr);
    }

    // A module of the subject's type in its colour at its column and row of
    // a canvas of a patch, the canvas placed so that the panel lies at the
    // margin.
    void ShowModule(SSubject const& s)
    {
        MakeCatalogue();
        const int height = fFactory->GetModuleBuilder(s.fType)->GetHeight() * CPanel::kHeightQuant;
        Open(CPanel::kWidthQuant, height);
        fModule = fFactory->CreateModuleFromType(s.fType);
        fModule->SetQuantPos(s.fColumn, s.fRow);
        fModule->SetColor(s.fColor);
        CPanel* panel = fModule->GetPanel();
        fCanvas = std::make_unique<CPatchBackground>(fPatch.get(), NSFile_V7::kVoiceArea, 0, 0,
                                                     fBackdrop.get(), NSVostrane::CRGBColor());
        const NSVostrane::s16 left = static_cast<NSVostrane::s16>(kMargin - s.fColumn * 256);
        const NSVostrane::s16 top = static_cast<NSVostrane::s16>(kMargin - s.fRow * 15);
        const NSVostrane::CLocalRect canvas(left, top, 1024, 768);
        fCanvas->Position(&canvas);
        fCanvas->PrfAddModule(panel);
        NSVostrane::CLocalRect place = panel->GetAbsRect();
        place.Offset(left, top);
        panel->Position(&place);
        Update();
    }

    // The panel's picture at (x, y) of the panel, as its tinted bitmap holds it.
    static NSPlatform::SColor Picture(CPanel const& panel, int x, int y)
    {
        NSVostrane::CABCBitmap const* bitmap = panel.GetBackgroundBitmap();
        const u8* p = bitmap->GetPixelPtr() + std::size_t(y) * bitmap->GetRowBytes() + 4 * x;
        return Of(NSVostrane::CRGBColor(static_cast<NSVostrane::u16>(p[1] << 8),
                                        static_cast<NSVostrane::u16>(p[2] << 8),
                                        static_cast<NSVostrane::u16>(p[3] << 8)));
    }
    // The untinted picture's byte v scaled as the panel tints: by the
    // colour's component / 192, saturating.
    static u8 Tinted(u8 v, NSVostrane::u16 component)
    {
        const double scaled = v * double(component >> 8) / 192.0;
        return scaled < 255.0 ? static_cast<u8>(scaled) : 255;
    }
    // A child of the panel lies on (x, y) of the panel.
    static bool Covered(CPanel const& panel, int x, int y)
    {
        const int px = panel.GetRect().fLeft + x, py = panel.GetRect().fTop + y;
        for (std::size_t i = 0; i < panel.CountSubViews(); ++i)
        {
            const NSVostrane::CLocalRect r = panel.GetSubView(i)->GetRect();
            if (px >= r.fLeft && px < r.fRight && py >= r.fTop && py < r.fBottom)
                return true;
        }
        return false;
    }
    NSPlatform::SColor OnPanel(int x, int y) const { return Pixel(kMargin + x, kMargin + y); }
    // What the window shows at (x, y) of the panel where no panel draws:
    // inside the canvas its tile (the framework's, counted from the content
    // origin, as the canvas draws it), outside it the backdrop's white.
    NSPlatform::SColor AroundPanel(int x, int y) const
    {
        const int wx = kMargin + x, wy = kMargin + y;
        const NSVostrane::CLocalRect area = fCanvas->GetRect();
        if (wx < area.fLeft || wx >= area.fRight || wy < area.fTop || wy >= area.fBottom)
            return Of(NSVostrane::CRGBColor::kWhite);
        NSVostrane::CABCBitmap const* tile =
            fApp->GetBitmap(nullptr, NSVostrane::TBitmapID(CPatchBackground::kDefaultTileBitmap));
        const NSVostrane::CLocalRect inner = fCanvas->GetInnerRect();
        const int tx = (wx - inner.fLeft) % CPatchBackground::kTileSize;
        const int ty = (wy - inner.fTop) % CPatchBackground::kTileSize;
        const u8* p = tile->GetPixelPtr() + std::size_t(ty) * tile->GetRowBytes() + 4 * tx;
        return NSPlatform::SColor::FromBytes(p[1], p[2], p[3]);
    }

    // The item lies at the layout's place and, when it draws itself, is
    // drawn over the picture.
    void ExpectItemAt(CPanel const& panel, NSVostrane::CView const* item, int x, int y,
                      char const* what, bool drawn = true) const
    {
        SCOPED_TRACE(what);
        ASSERT_NE(item, nullptr);
        const NSVostrane::CLocalRect r = item->GetRect();
        EXPECT_EQ(r.fLeft - panel.GetRect().fLeft, x);
        EXPECT_EQ(r.fTop - panel.GetRect().fTop, y);
        if (!drawn)
            return;
        const int cx = (r.fLeft + r.fRight) / 2 - panel.GetRect().fLeft;
        const int cy = (r.fTop + r.fBottom) / 2 - panel.GetRect().fTop;
        int changed = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                changed += OnPanel(cx + dx, cy + dy) != Picture(panel, cx + dx, cy + dy);
        EXPECT_GT(changed, 0);
    }

    void WriteAndKeep(char const* leaf)
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        std::filesystem::remove(path);
        WritePng(leaf);
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    std::unique_ptr<CModuleFactory> fFactory;
    // Made once the catalogue is, which its patch settings come from.
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CModule> fModule;
    std::unique_ptr<CPatchBackground> fCanvas;
    std::unique_ptr<CPanel> fPanel;
};

class GenericPanelRenderTest : public PanelRenderTest, public testing::WithParamInterface<SSubject>
{
};

TEST_P(GenericPanelRenderTest, ThePanelShowsItsTintedPictureAndItsItemsAtTheirPlaces)
{
    SSubject const& s = GetParam();
    ShowModule(s);
    CPanel const& panel = *fModule->GetPanel();
    auto const* builder = dynamic_cast<CMBGeneric const*>(fFactory->GetModuleBuilder(s.fType));
    ASSERT_NE(builder, nullptr);

    // The frame: the panel at its column and row, of its layout's size, its
    // picture's light bevel at the top left, the dark one at the bottom
    // right, the canvas around. A canvas placed with its corner moved draws
    // all of itself, as a patch window's does, so right outside the panel
    // the window shows the canvas's tile (the backdrop's white where the
    // canvas begins at the panel's edge, at column 0). Those pixels differ
    // from the bevels: a panel drawn one pixel too large fails here.
    const int w = CPanel::kWidthQuant, h = panel.GetHeight() * CPanel::kHeightQuant;
    EXPECT_EQ(panel.GetAbsRect().fLeft, s.fColumn * 256);
    EXPECT_EQ(panel.GetAbsRect().fTop, s.fRow * 15);
    EXPECT_EQ(panel.GetRect().GetWidth(), w);
    EXPECT_EQ(panel.GetRect().GetHeight(), h);
    const NSVostrane::CRGBColor tint = CPanel::MapPanelColorToRBGColor(s.fColor);
    const NSPlatform::SColor light = Of(NSVostrane::CRGBColor(
        static_cast<NSVostrane::u16>(Tinted(0xE6, tint.MacGetRGBColor().red) << 8),
        static_cast<NSVostrane::u16>(Tinted(0xE6, tint.MacGetRGBColor().green) << 8),
        static_cast<NSVostrane::u16>(Tinted(0xE6, tint.MacGetRGBColor().blue) << 8)));
    const NSPlatform::SColor dark = Of(NSVostrane::CRGBColor(
        static_cast<NSVostrane::u16>(Tinted(0x78, tint.MacGetRGBColor().red) << 8),
        static_cast<NSVostrane::u16>(Tinted(0x78, tint.MacGetRGBColor().green) << 8),
        static_cast<NSVostrane::u16>(Tinted(0x78, tint.MacGetRGBColor().blue) << 8)));
    EXPECT_EQ(OnPanel(0, h / 2), light);
    EXPECT_EQ(OnPanel(w - 1, h / 2), dark);
    EXPECT_EQ(OnPanel(w / 2, h - 1), dark);
    ASSERT_NE(AroundPanel(-1, h / 2), light);
    ASSERT_NE(AroundPanel(w, h / 2), dark);
    ASSERT_NE(AroundPanel(w / 2, h), dark);
    EXPECT_EQ(OnPanel(-1, h / 2), AroundPanel(-1, h / 2));
    EXPECT_EQ(OnPanel(w, h / 2), AroundPanel(w, h / 2));
    EXPECT_EQ(OnPanel(w / 2, h), AroundPanel(w / 2, h));
    // The picture between the items: the tinted grey of its row.
    for (int y : {h / 2, h - 3})
    {
        int free = -1;
        for (int x = 2; x < w - 2 && free < 0; ++x)
            if (!Covered(panel, x, y))
                free = x;
        ASSERT_GE(free, 0);
        EXPECT_EQ(OnPanel(free, y), Picture(panel, free, y));
        EXPECT_NE(OnPanel(free, y), Of(NSVostrane::CRGBColor(0xC000, 0xC000, 0xC000)));
    }

    // One item of each kind the layout has.
    auto const& controls = builder->GetControls();
    for (std::size_t p = 0; p < controls.size(); ++p)
    {
        auto const& c = controls[p];
        const bool knob = c.fKind == CPanelControlObjectData::kKnob;
        const bool offByOne = knob && (c.fType == "Small" || c.fType == "Medium");
        ExpectItemAt(panel, panel.GetControl(static_cast<u8>(p)), c.fXPos - (offByOne ? 1 : 0),
                     c.fYPos, (std::string("control of kind ") + std::to_string(c.fKind)).c_str());
    }
    ExpectItemAt(panel, panel.GetHole(NSFile_V11::CConnectorSpec(panel.GetID(), 0, false, {})),
                 builder->GetInputs()[0].fXPos, builder->GetInputs()[0].fYPos, "input");
    // An output module has no output.
    if (!builder->GetOutputs().empty())
        ExpectItemAt(panel, panel.GetHole(NSFile_V11::CConnectorSpec(panel.GetID(), 0, true, {})),
                     builder->GetOutputs()[0].fXPos, builder->GetOutputs()[0].fYPos, "output");
    if (!builder->GetPartSelectors().empty())
        ExpectItemAt(panel, panel.GetSelector(0), builder->GetPartSelectors()[0].fXPos,
                     builder->GetPartSelectors()[0].fYPos, "part selector");
    // A yellow light draws nothing of its own.
    if (!builder->GetLeds().empty())
        ExpectItemAt(panel, panel.GetLed(0), builder->GetLeds()[0].fXPos,
                     builder->GetLeds()[0].fYPos, "light", builder->GetLeds()[0].fType != "Yellow");

    WriteAndKeep(s.fFile);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, GenericPanelRenderTest,
    testing::Values(SSubject{8, "panel-oscillator.png", NSFile_V11::EModuleColor(5), 1, 2},
                    SSubject{87, "panel-filter.png", NSFile_V11::EModuleColor(10), 0, 4},
                    SSubject{20, "panel-envelope.png", NSFile_V11::EModuleColor(6), 2, 1},
                    SSubject{140, "panel-mixer.png", NSFile_V11::EModuleColor(17), 3, 3},
                    SSubject{4, "panel-out2.png", NSFile_V11::EModuleColor(3), 1, 1}),
    // A subject is named by its picture's file.
    [](testing::TestParamInfo<SSubject> const& info)
    { return NSTestSupport::TestNameOf(std::filesystem::path(info.param.fFile).stem().string()); });

// Out2's level meters stand in the header row: none lies on its destination
// buttons, and the "Bus 1/2" button (the fifth cell of the row) is drawn as
// whole as the released "Out 3/4" button beside the pressed first one.
TEST_F(PanelRenderTest, OutTwosMetersLeaveItsButtonsWhole)
{
    ShowModule(SSubject{4, "panel-out2.png", NSFile_V11::EModuleColor(3), 1, 1});
    CPanel const& panel = *fModule->GetPanel();
    ASSERT_NE(panel.GetControl(0), nullptr);
    const NSVostrane::CLocalRect row = panel.GetControl(0)->GetRect();
    for (NSVostrane::u16 n = 0; n < 2; ++n)
    {
        ASSERT_NE(panel.GetLed(n), nullptr) << n;
        NSVostrane::CLocalRect meter = panel.GetLed(n)->GetRect();
        EXPECT_FALSE(meter.fBottom > row.fTop && meter.fTop < row.fBottom &&
                     meter.fRight > row.fLeft && meter.fLeft < row.fRight)
            << "meter " << n;
    }
    // Cells of 36 that share their frames from column 22, row 16; the
    // columns between the shared frames, the top two rows, which hold no
    // text.
    const int top = row.fTop - panel.GetRect().fTop;
    const int left = row.fLeft - panel.GetRect().fLeft;
    for (int y = top; y < top + 2; ++y)
        for (int dx = 1; dx < 35; ++dx)
            EXPECT_EQ(OnPanel(left + 4 * 35 + dx, y), OnPanel(left + 35 + dx, y))
                << "column " << dx << " of the cell, row " << y;
}

// FilterLP's part selector shows the text of its choice on its face, and a
// click opens its popup with a picture of every choice's text.
TEST_F(PanelRenderTest, FilterLPsPartSelectorShowsItsChoicesAndOpensItsPopup)
{
    ShowModule(SSubject{87, "panel-filter.png", NSFile_V11::EModuleColor(10), 0, 4});
    CPanel const& panel = *fModule->GetPanel();
    CSelectorView* selector = panel.GetSelector(0);
    ASSERT_NE(selector, nullptr);
    ASSERT_GE(selector->CountPictures(), 2u);

    // Dark ink on the face, left of the drop-down strip inside the frame.
    const NSVostrane::CLocalRect r = selector->GetRect();
    const int x0 = r.fLeft - panel.GetRect().fLeft, y0 = r.fTop - panel.GetRect().fTop;
    int ink = 0;
    for (int y = y0 + 1; y < y0 + r.GetHeight() - 1; ++y)
        for (int x = x0 + 1; x < x0 + r.GetWidth() - 10; ++x)
            ink += (OnPanel(x, y).red >> 8) < 0x60;
    EXPECT_GT(ink, 4);

    ASSERT_TRUE(selector->OnClick(static_cast<short>(r.fLeft + 4), static_cast<short>(r.fTop + 4)));
    CMenuFloater* popup = selector->GetFloater();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(popup->GetItemCount(), selector->CountPictures());
    popup->ForcePaint();
    // Each item's row of the popup shows its text's ink.
    NSPlatform::CSurface const& shown = popup->GetNative()->Surface();
    NSPlatform::CPngWriter::Write(shown, std::string(NSTestSupport::BinaryDir()) +
                                             "/panel-filter-popup.png");
    const int itemHeight = selector->GetPicture(0)->GetHeight();
    const int itemWidth = selector->GetPicture(0)->GetWidth();
    for (std::size_t i = 0; i < selector->CountPictures(); ++i)
    {
        int dark = 0;
        for (int y = 1 + int(i) * itemHeight; y < 1 + int(i + 1) * itemHeight; ++y)
            for (int x = 1; x < 1 + itemWidth; ++x)
                dark += (shown.GetPixel(x, y).red >> 8) < 0x60;
        EXPECT_GT(dark, 4) << "item " << i;
    }
    selector->Release();
    selector->CaptureLost();
    if (NSVostrane::CView::GetMouseCaptureOwner() != nullptr)
        NSVostrane::CView::GetMouseCaptureOwner()->EndMouseCapture();
    EXPECT_FALSE(popup->IsShown());
}

TEST_F(PanelRenderTest, TheMorphStripShowsItsEightGroupsAndTheFocusedOnesFrame)
{
    Open(CMorphContainer::kWidth, CMorphContainer::kHeight);
    auto strip = std::make_unique<CMorphContainer>(fBackdrop.get());
    const NSVostrane::CLocalRect place(kMargin, kMargin, kMargin + CMorphContainer::kWidth,
                                       kMargin + CMorphContainer::kHeight);
    strip->Position(&place);
    strip->SetActiveGroup(2);
    Update();
    const NSPlatform::SColor face = Of(Color::kToolbarFace);
    EXPECT_EQ(OnPanel(310, 30), face);
    EXPECT_EQ(OnPanel(39 * 2, 20), Of(Color::kTextViewFocusColor));
    EXPECT_EQ(OnPanel(39 * 2 + 37, 20), Of(Color::kTextViewFocusColor));
    EXPECT_EQ(OnPanel(39 * 3, 20), face);
    for (u8 g = 0; g < CMorphContainer::kGroups; ++g)
    {
        SCOPED_TRACE(int(g));
        // The name's text, the knob and the source button drawn over the face.
        int dark = 0;
        for (int y = 2; y < 12; ++y)
            for (int x = 39 * g; x < 39 * g + 38; ++x)
                dark += (OnPanel(x, y).red >> 8) < 0x60;
        EXPECT_GT(dark, 0);
        EXPECT_NE(OnPanel(39 * g + 9 + 10, 14 + 8), face);
        EXPECT_EQ(OnPanel(39 * g + 2, 37 + 2), Of(Color::kBtnFaceMulti));
    }
    WriteAndKeep("panel-morph-strip.png");
    strip.reset();
}

TEST_F(PanelRenderTest, TheArpeggiatorPanelDrawsOnlyItsItemsOnTheWindow)
{
    Open(CPanel::kWidthQuant / 2, 100);
    fPanel = fFactory->CreatePanelFromType(136);
    ASSERT_NE(fPanel, nullptr);
    fBackdrop->AddSubView(fPanel.get());
    const NSVostrane::CLocalRect place(kMargin, kMargin, kMargin + CPanel::kWidthQuant,
                                       kMargin + 100);
    fPanel->Position(&place);
    Update();
    // No picture: the window's white between the items.
    EXPECT_EQ(fPanel->GetBackgroundBitmap(), nullptr);
    EXPECT_EQ(OnPanel(45, 30), Of(NSVostrane::CRGBColor::kWhite));
    // The value texts on their background, the knobs, and the radio
    // buttons with "Off" (value 0) pressed at the bottom.
    EXPECT_EQ(OnPanel(2, 2), Of(Color::kTextViewBackColor));
    EXPECT_EQ(OnPanel(52, 2), Of(Color::kTextViewBackColor));
    EXPECT_NE(OnPanel(10 + 10, 17 + 8), Of(NSVostrane::CRGBColor::kWhite));
    EXPECT_NE(OnPanel(60 + 10, 17 + 8), Of(NSVostrane::CRGBColor::kWhite));
    EXPECT_EQ(OnPanel(3, 40 + 13 + 2), Of(Color::kBtnFaceNoGroupDn));
    EXPECT_EQ(OnPanel(3, 40 + 2), Of(Color::kBtnFaceNoGroupUp));
    WriteAndKeep("panel-settings-arpeggiator.png");
}

} // namespace
