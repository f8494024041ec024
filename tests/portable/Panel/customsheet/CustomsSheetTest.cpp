// One sheet of every widget of the editor in its states (push, check and
// coloured buttons, steppers, hideable, performance and slot buttons, radio
// rows, load meters, small knobs) above the module panels that carry the
// composite custom controls: the note sequencer (zoom, octave, "Clr"/"Rnd"
// over its step sliders), the vocoder (band presets) and the drum
// synthesizer (preset selector), from their layouts, and the hand-built
// drum panel. Written as customs-sheet.png into the build folder; checked at
// chosen pixels.

#include "Vostrane/Core/images/CABCBitmap.h"
#include "gui/Color.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/widgets/CBitmapCheckButton.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "gui/widgets/CColoredCheckButton.h"
#include "gui/widgets/CHideableButton.h"
#include "gui/widgets/CLeftRightButton.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "gui/widgets/CUpDownButton.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/CPanelDrum.h"
#include "portable/Panel/builders/CBModuleDrum.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/customs/CPnlDrumPresetSelector.h"
#include "portable/Panel/customs/CPnlNoteSeqZoom.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPanelWindowFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;

// Lays widgets out on a grid of cells on the window's backdrop and module panels on a patch canvas
// below them, then reads pixels back and saves the picture. The one test drives it all in a fixed
// order: application, factory and patch first, then the panel heights, which give the window its
// size, then canvas, widgets and panels. Only after a pump and an update are pixels read. The
// fixture owns what is made, and TearDown lets it go from the views down to the window.
constexpr int kMargin = 10;
constexpr int kColumn = 64;
constexpr int kRow = 44;
constexpr int kWidgetRows = 6;
// 10 + 6 * 44 = 274: the canvas starts right below the last widget row.
constexpr int kPanelsTop = kMargin + kWidgetRows * kRow;

// The panels, two a row, at the column and row of the canvas: the layouts
// of the types, then the hand-built drum panel.
struct SPanel
{
    u8 fType;
    u8 fColumn;
    bool fHandBuilt;
};
// Entries 0 and 1 share the first row, 2 and 3 the second. The note sequencer must stay first, as
// the test sends custom data to module 0 and looks for the zoom control in panel 0. Type 58 comes
// twice, once from the factory and once from the hand-built builder.
constexpr SPanel kPanels[] = {{121, 0, false}, {108, 1, false}, {58, 0, false}, {58, 1, true}};

class CustomsSheetTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    // The order matters: widgets and modules go while the backdrop and canvas they were put on
    // still exist, the canvas before the patch it points to, and the global factory pointer is
    // cleared before its factory is destroyed. The window closes last.
    void TearDown() override
    {
        fWidgets.clear();
        fModules.clear();
        fCanvas.reset();
        fPatch.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    // Makes a widget on the backdrop at a cell of the grid, so the window must be open. The
    // fixture keeps the widget; the returned pointer is only for setting its state.
    template <class TWidget, class... TArgs> TWidget* At(int column, int row, TArgs&&... args)
    {
        auto widget = std::make_unique<TWidget>(fBackdrop.get(), std::forward<TArgs>(args)...);
        // Column 3, row 2 lands at (10 + 3 * 64, 10 + 2 * 44) = (202, 98).
        widget->PositionXY(static_cast<s16>(kMargin + column * kColumn),
                           static_cast<s16>(kMargin + row * kRow));
        TWidget* made = widget.get();
        fWidgets.push_back(std::move(widget));
        return made;
    }
    // A push button shown pressed: the click without its release.
    static void ShowPressed(CView* button)
    {
        // The click point comes from the button's current rectangle, so size and place must be set
        // before this is called.
        const CLocalRect r = button->GetRect();
        button->Click(ClickAt(static_cast<short>(r.fLeft + 2), static_cast<short>(r.fTop + 2)));
        // Ending the capture here, with no release sent to the button, leaves it in its pressed
        // look and frees the mouse for the next one.
        button->EndMouseCapture();
    }

    void MakeWidgets()
    {
        auto* textDown = At<CTextPushButton>(1, 0, std::string("Push"), std::string());
        At<CTextPushButton>(0, 0, std::string("Push"), std::string())->SetSize(44, 16);
        textDown->SetSize(44, 16);
        At<CBitmapPushButton>(2, 0, 537ul, std::string())->SetSize(20, 16);
        auto* bitmapDown = At<CBitmapPushButton>(3, 0, 537ul, std::string());
        bitmapDown->SetSize(20, 16);
        ShowPressed(textDown);
        ShowPressed(bitmapDown);

        // Three kinds of check button in pairs: columns 0 and 1, 2 and 3, 4 and 5. The second of
        // each pair is checked.
        for (int c = 0; c < 2; ++c)
        {
            auto* text = At<CTextCheckButton>(c, 1, std::string("Check"), std::string());
            auto* bitmap = At<CBitmapCheckButton>(2 + c, 1, 536ul, std::string());
            auto* coloured =
                At<CColoredCheckButton>(4 + c, 1, Color::kBtnFaceGroup3, std::string());
            text->SetSize(44, 16);
            bitmap->SetSize(20, 16);
            coloured->SetSize(16, 16);
            text->fCheckState = bitmap->fCheckState = coloured->fCheckState = c == 1;
        }

        const PanelTypes::EClickedUpDown halves[] = {
            PanelTypes::kNotClicked, PanelTypes::kClickedUp, PanelTypes::kClickedDown};
        // The same three states go to the up/down steppers in columns 0 to 2 and the left/right
        // ones in columns 3 to 5.
        for (int c = 0; c < 3; ++c)
        {
            At<CUpDownButton>(c, 2, std::string())->SetState(halves[c]);
            At<CLeftRightButton>(3 + c, 2, std::string())->SetState(halves[c]);
        }

        auto* hideable = At<CHideableButton>(0, 3, std::string("Hide"), std::string());
        auto* checked = At<CPerfButton>(1, 3, std::string("Perf"), std::string());
        auto* focused = At<CPerfButton>(2, 3, std::string("Perf"), std::string());
        auto* slotOff = At<CSlotButton>(3, 3, std::string("A"), std::string());
        auto* slotOn = At<CSlotButton>(4, 3, std::string("B"), std::string());
        auto* hidden = At<CHideableButton>(5, 3, std::string("Gone"), std::string());
        // A braced list needs one element type, hence the casts of the derived buttons to their
        // common base.
        for (CHideableButton* b :
             {hideable, static_cast<CHideableButton*>(checked),
              static_cast<CHideableButton*>(focused), static_cast<CHideableButton*>(slotOff),
              static_cast<CHideableButton*>(slotOn), hidden})
            b->SetSize(44, 17);
        // States are written straight into the fields, without clicks, so each button shows just
        // the state chosen here.
        checked->fCheckState = true;
        focused->fFocused = true;
        slotOn->fIndicator = true;
        slotOn->fCheckState = true;
        hidden->fHidden = true;

        // The comma-separated labels match the grid given: three for 3 by 1, four for 2 by 2. The
        // first group spans 3 * 20 = 60 pixels, so it ends before the second one at column 2.
        At<CTextRadioButton>(0, 4, 3, 1, 20, 14, std::string("1,2,3"), std::string())->fSelected =
            1;
        At<CTextRadioButton>(2, 4, 2, 2, 24, 14, std::string("A,B,C,D"), std::string())->fSelected =
            3;
        const unsigned char loads[] = {0, 50, 150};
        const char* texts[] = {"0%", "50%", "150%"};
        for (int c = 0; c < 3; ++c)
        {
            auto* meter = At<CLoadMeter>(3 + c, 4, std::string());
            meter->SetLoad(loads[c]);
            meter->SetString(texts[c]);
            // Of the three loads only 150 passes 100 and gets the red bar.
            if (loads[c] > 100)
                meter->SetBarColor(CRGBColor::kRed);
        }

        const unsigned values[] = {0, 50, 100, 25};
        for (int c = 0; c < 4; ++c)
            At<CSmallKnob>(c, 5, 100u, c < 3)->SetValue(values[c]);
    }

    // The hand-built entry uses the fixture's own builder and ignores its type number; for the
    // others the factory must know the type, as its result is dereferenced.
    CBuildModule const& Builder(SPanel const& p) const
    {
        if (p.fHandBuilt)
            return fDrumBuilder;
        return *fFactory->GetModuleBuilder(p.fType);
    }

    // The panel at its column of the canvas and at `row`.
    CPanel* ShowPanel(SPanel const& p, u8 row)
    {
        const u8 column = p.fColumn;
        // The module stays in a local owner until the end and then moves into fModules; the panel
        // pointer returned is valid only as long as that module lives.
        std::unique_ptr<CModule> module = Builder(p).BuildNewModule();
        module->SetQuantPos(column, row);
        CPanel* panel = module->GetPanel();
        fCanvas->PrfAddModule(panel);
        // The panel's rectangle follows from the quantised position set above, counted from the
        // canvas's corner; the offset adds that corner's place in the window.
        CLocalRect place = panel->GetAbsRect();
        place.Offset(kMargin, kPanelsTop);
        panel->Position(&place);
        fModules.push_back(std::move(module));
        return panel;
    }

    std::unique_ptr<CModuleFactory> fFactory;
    CBModuleDrum fDrumBuilder;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CPatchBackground> fCanvas;
    // Filled in the order of kPanels, so an index means the same entry in both.
    std::vector<std::unique_ptr<CModule>> fModules;
    std::vector<std::unique_ptr<CView>> fWidgets;
};

TEST_F(CustomsSheetTest, EveryWidgetAndTheCustomControlPanelsAreDrawnIntoOneSheet)
{
    StartApplication();
    fFactory = std::make_unique<CModuleFactory>();
    // Set as soon as the factory exists and before any module is built.
    CModuleFactory::gFactory = fFactory.get();
    fPatch = std::make_unique<CPatch>(false, nullptr);

    // Two panels a row, each row as high as its higher panel.
    std::vector<u8> rows;
    int panelRows = 0;
    for (std::size_t i = 0; i < std::size(kPanels); i += 2)
    {
        // The row is noted before the pair's height is added. Heights 5 and 9 starting at row 0
        // would put the next pair at row 10: the higher one plus a free row.
        rows.push_back(static_cast<u8>(panelRows));
        int higher = 0;
        // The second bound lets the last row hold a single panel. Heights come from the factory's
        // builder of the type, for the hand-built panel too.
        for (std::size_t j = i; j < i + 2 && j < std::size(kPanels); ++j)
            higher =
                std::max<int>(higher, fFactory->GetModuleBuilder(kPanels[j].fType)->GetHeight());
        panelRows += higher + 1;
    }
    // The window's height depends on panelRows, so this has to follow the loop above.
    OpenWindow(2 * CPanel::kWidthQuant + 2 * kMargin,
               kPanelsTop + panelRows * CPanel::kHeightQuant + kMargin);
    fCanvas = std::make_unique<CPatchBackground>(fPatch.get(), NSFile_V7::kVoiceArea, 0, 0,
                                                 fBackdrop.get(), CRGBColor::kWhite);
    const CLocalRect canvas(kMargin, kPanelsTop, 2000, 2000);
    fCanvas->Position(&canvas);

    MakeWidgets();
    std::vector<CPanel*> panels;
    // Panels 0 and 1 take rows[0], panels 2 and 3 rows[1].
    for (std::size_t i = 0; i < std::size(kPanels); ++i)
        panels.push_back(ShowPanel(kPanels[i], rows[i / 2]));

    // The note sequencer at zoom 0 and octave 3.
    NSFile_V7::CCustomData data;
    for (unsigned char b : {0, 1, 0, 0, 1, 3})
        data.WriteCustomUBYTE(b);
    fModules[0]->SetCustomData(data);
    // The custom data and the new views must be taken in and painted before any pixel is read.
    Pump(2);
    Update();

    const NSPlatform::SColor white = Of(CRGBColor::kWhite);
    for (int row = 0; row < kWidgetRows; ++row)
    {
        // One sample near the left of each row's first widget: 4 pixels below the cell's top, or
        // 17 for the knobs, so y is 14 in row 0 and 247 in row 5.
        const int y = kMargin + row * kRow + (row == 5 ? 6 + 11 : 4);
        EXPECT_NE(Pixel(kMargin + 4, y), white) << "widget row " << row;
    }
    // Each layout's panel carries its custom control where the layout
    // places it; the hand-built one its preset selector.
    for (std::size_t i = 0; i < panels.size(); ++i)
    {
        SCOPED_TRACE(i);
        CPnlCustom const* control = nullptr;
        if (kPanels[i].fHandBuilt)
        {
            auto* drum = dynamic_cast<CPanelDrum*>(panels[i]);
            ASSERT_NE(drum, nullptr);
            control = &drum->GetPresetSelector();
        }
        else
        {
            // The control is recognised by its offset (22, 16) from the panel's corner; when
            // nothing lies there the pointer stays null and the assertion below fails.
            for (std::size_t v = 0; v < panels[i]->CountSubViews(); ++v)
                if (auto const* custom = dynamic_cast<CPnlCustom const*>(panels[i]->GetSubView(v)))
                    if (custom->GetRect().fLeft - panels[i]->GetRect().fLeft == 22 &&
                        custom->GetRect().fTop - panels[i]->GetRect().fTop == 16)
                        control = custom;
        }
        ASSERT_NE(control, nullptr);
        EXPECT_GT(control->GetRect().GetWidth(), 0);
        // Drawn: not all of the control shows the panel's face.
        const CLocalRect r = control->GetRect();
        // One pixel inside the corner is the reference; a single differing pixel is enough, while
        // a control filled with one flat colour fails.
        const NSPlatform::SColor first = Pixel(r.fLeft + 1, r.fTop + 1);
        bool varied = false;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                varied = varied || Pixel(x, y) != first;
        EXPECT_TRUE(varied);
    }
    // The zoom face of level 0: its bar reaches row 10.
    CPnlCustom const* zoom = nullptr;
    for (std::size_t v = 0; v < panels[0]->CountSubViews(); ++v)
        if (auto const* z = dynamic_cast<CPnlNoteSeqZoom const*>(panels[0]->GetSubView(v)))
            zoom = z;
    ASSERT_NE(zoom, nullptr);
    const NSPlatform::SColor bar = Pixel(zoom->GetRect().fLeft + 5, zoom->GetRect().fTop + 10);
    // The three channels add up to at most 765, so a sum under 300 means a dark pixel.
    EXPECT_LT(bar.RedByte() + bar.GreenByte() + bar.BlueByte(), 300);

    const std::string path = WritePng("customs-sheet.png");
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
