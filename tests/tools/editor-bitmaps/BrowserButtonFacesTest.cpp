// The browser bar's Up (318) and Rescan (319) faces: as the generator makes
// them, and drawn on 20 x 12 push buttons in an editor test application, up
// and held down.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/OpenTestWindow.h"
#include "tests/support/ScriptedMouse.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace
{

using NSEditorBitmaps::CImage;
using NSEditorBitmaps::SRgb;
using NSVostrane::s16;

constexpr int kUp = 318;
constexpr int kRescan = 319;
constexpr int kButtonWidth = 20;
constexpr int kButtonHeight = 12;
constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kInk{0x00, 0x00, 0x00};

CImage const& Face(int id)
{
    static const NSEditorBitmaps::CImageSet set = NSEditorBitmaps::MakeAllImages();
    for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        if (image.fType == "VMTB" && image.fId == id)
            return image.fImage;
    throw std::invalid_argument("no face " + std::to_string(id));
}

// The smallest rectangle around the pixels for which `inked` holds; right and
// bottom exclusive.
struct SBounds
{
    int fLeft = 1 << 20;
    int fTop = 1 << 20;
    int fRight = -1;
    int fBottom = -1;

    void Add(int x, int y)
    {
        fLeft = std::min(fLeft, x);
        fTop = std::min(fTop, y);
        fRight = std::max(fRight, x + 1);
        fBottom = std::max(fBottom, y + 1);
    }
};

TEST(BrowserButtonFaces, EachIsAGlyphInInkCentredInThePartTheButtonShows)
{
    // The button's one-pixel frame leaves its face the top-left
    // (width - 2) x (height - 2) pixels.
    constexpr int kShownWidth = kButtonWidth - 2;
    constexpr int kShownHeight = kButtonHeight - 2;
    for (int id : {kUp, kRescan})
    {
        SCOPED_TRACE(id);
        CImage const& face = Face(id);
        ASSERT_EQ(face.Width(), kButtonWidth);
        ASSERT_EQ(face.Height(), kButtonHeight);
        SBounds ink;
        for (int y = 0; y < face.Height(); ++y)
            for (int x = 0; x < face.Width(); ++x)
            {
                const SRgb c = face.Pixel(x, y);
                ASSERT_TRUE(c == kKey || c == kInk) << x << "," << y;
                if (c == kInk)
                    ink.Add(x, y);
            }
        // The column of the bottom-left pixel, where the clipped copy finds
        // its key, holds none.
        EXPECT_GT(ink.fLeft, 0);
        EXPECT_EQ(ink.fLeft, kShownWidth - ink.fRight);
        EXPECT_EQ(ink.fTop, kShownHeight - ink.fBottom);
        EXPECT_GE(ink.fTop, 1) << "a row of face colour above the glyph";
        EXPECT_GE(ink.fRight - ink.fLeft, 8);
        EXPECT_GE(ink.fBottom - ink.fTop, 8);
        // Up is its own mirror image; the two arrows of Rescan are the same
        // arrow turned half round.
        const bool mirrored = id == kUp;
        for (int y = ink.fTop; y < ink.fBottom; ++y)
            for (int x = ink.fLeft; x < ink.fRight; ++x)
            {
                const int tx = ink.fLeft + ink.fRight - 1 - x;
                const int ty = mirrored ? y : ink.fTop + ink.fBottom - 1 - y;
                EXPECT_EQ(face.Pixel(x, y) == kInk, face.Pixel(tx, ty) == kInk) << x << "," << y;
            }
    }
    EXPECT_NE(Face(kUp).ToBMP24(), Face(kRescan).ToBMP24());
}

class CButtonsWindow : public NSVostrane::CDocumentWindow
{
public:
    CButtonsWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Browser buttons")
    {
    }
};

class BrowserButtonFacesTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr int kTop = 10;
    // The buttons' left edges, Up then Rescan, as the bar puts them: side by
    // side.
    static constexpr int kLefts[] = {10, 10 + kButtonWidth};

    void SetUp() override
    {
        StartEditor();
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CButtonsWindow>(), 100, 100, 60, 32);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, 60, 32);
        for (int i = 0; i < 2; ++i)
        {
            fButtons[i] = std::make_unique<CBitmapPushButton>(
                fBackdrop.get(), i == 0 ? kUp : kRescan, std::string());
            fButtons[i]->PositionXY(kLefts[i], kTop);
            fButtons[i]->SetSize(kButtonWidth, kButtonHeight);
        }
        Pump(3);
        Paint();
    }

    void TearDown() override
    {
        for (auto& button : fButtons)
            button.reset();
        fBackdrop.reset();
        StopEditor();
    }

    void Paint()
    {
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    // The black pixels of button i, in its own coordinates.
    SBounds Glyph(int i) const
    {
        NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();
        const NSPlatform::SColor black = NSPlatform::SColor::FromBytes(0, 0, 0);
        SBounds glyph;
        for (int y = 0; y < kButtonHeight; ++y)
            for (int x = 0; x < kButtonWidth; ++x)
                if (surface.GetPixel(kLefts[i] + x, kTop + y) == black)
                    glyph.Add(x, y);
        return glyph;
    }

    CButtonsWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CBitmapPushButton> fButtons[2];
};

// Also keeps the two buttons, up, in browser-buttons.png in the build folder.
TEST_F(BrowserButtonFacesTest, TheGlyphSitsInTheMiddleOfTheButtonUpAndDown)
{
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(),
                                  std::string(NSTestSupport::BinaryDir()) + "/browser-buttons.png");
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i == 0 ? "Up" : "Rescan");
        const SBounds up = Glyph(i);
        ASSERT_GE(up.fRight - up.fLeft, 8) << "no glyph drawn";
        EXPECT_EQ(up.fLeft, kButtonWidth - up.fRight);
        EXPECT_EQ(up.fTop, kButtonHeight - up.fBottom);

        fSystem->Script(NSTestSupport::LeftButtonEventAt(
            *fWindow, true, static_cast<s16>(kLefts[i] + 2), static_cast<s16>(kTop + 2)));
        Pump();
        Paint();
        ASSERT_FALSE(fButtons[i]->IsUp());
        const SBounds down = Glyph(i);
        EXPECT_EQ(down.fLeft, up.fLeft);
        EXPECT_EQ(down.fTop, up.fTop);
        EXPECT_EQ(down.fRight, up.fRight);
        EXPECT_EQ(down.fBottom, up.fBottom);
        fSystem->Script(NSTestSupport::LeftButtonEvent(false, fSystem->MousePosition()));
        Pump();
        EXPECT_TRUE(fButtons[i]->IsUp());
    }
}

} // namespace
