// The replace button's face ("VMTB" 522) drawn on a replace button in an
// editor test application: the glyph's ink in black, and the button's face
// colour everywhere else inside the frame, the key colour left out.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Panel/items/CReplaceView.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/OpenTestWindow.h"
#include "tools/editor-bitmaps/CImageSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{

using NSEditorBitmaps::CImage;
using NSEditorBitmaps::SRgb;

constexpr int kFace = 522;
constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kInk{0x00, 0x00, 0x00};

CImage const& Face()
{
    static const NSEditorBitmaps::CImageSet set = NSEditorBitmaps::MakeAllImages();
    for (NSEditorBitmaps::SEditorImage const& image : set.Images())
        if (image.fType == "VMTB" && image.fId == kFace)
            return image.fImage;
    throw std::invalid_argument("no replace button face");
}

TEST(ReplaceButtonFace, IsAGlyphInInkOnTheKeyWithAMarginOfKey)
{
    CImage const& face = Face();
    ASSERT_EQ(face.Width(), CReplaceView::kWidth - 2);
    ASSERT_EQ(face.Height(), CReplaceView::kHeight - 2);
    int ink = 0;
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
        {
            const SRgb c = face.Pixel(x, y);
            ASSERT_TRUE(c == kKey || c == kInk) << x << "," << y;
            const bool margin = x == 0 || y == 0 || x == face.Width() - 1 || y == face.Height() - 1;
            if (margin)
            {
                EXPECT_EQ(c, kKey) << x << "," << y;
            }
            ink += c == kInk;
            // The two arrows are one arrow turned half round.
            const SRgb turned = face.Pixel(face.Width() - 1 - x, face.Height() - 1 - y);
            EXPECT_EQ(c == kInk, turned == kInk) << x << "," << y;
        }
    EXPECT_GE(ink, 12);
}

class CButtonWindow : public NSVostrane::CDocumentWindow
{
public:
    CButtonWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Replace button") {}
};

class ReplaceButtonFaceTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // The button's top-left pixel in the window; an item at (x, y) has its
    // rectangle's corner at (x - 1, y - 1).
    static constexpr int kLeft = 10;
    static constexpr int kTop = 8;

    void SetUp() override
    {
        StartEditor();
        fWindow =
            NSTestSupport::OpenTestWindow(std::make_unique<CButtonWindow>(), 100, 100, 40, 30);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, 40, 30);
        fButton = std::make_unique<CReplaceView>(fBackdrop.get(), kLeft + 1, kTop + 1, fColour);
        Pump(3);
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    void TearDown() override
    {
        fButton.reset();
        fBackdrop.reset();
        StopEditor();
    }

    const NSVostrane::CRGBColor fColour{0x4000, 0xA000, 0x6000};
    CButtonWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CReplaceView> fButton;
};

TEST_F(ReplaceButtonFaceTest, TheFaceShowsItsInkOnTheCategoryColour)
{
    NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();
    const NSPlatform::SColor colour = NSPlatform::SColor::FromBytes(0x40, 0xA0, 0x60);
    const NSPlatform::SColor black = NSPlatform::SColor::FromBytes(0, 0, 0);
    CImage const& face = Face();
    int ink = 0;
    // The idle button's frame is drawn in the face colour: the whole button
    // but the glyph is that colour.
    for (int y = 0; y < CReplaceView::kHeight; ++y)
        for (int x = 0; x < CReplaceView::kWidth; ++x)
        {
            const bool inFace = x >= 1 && y >= 1 && x <= face.Width() && y <= face.Height();
            const bool inked = inFace && face.Pixel(x - 1, y - 1) == kInk;
            EXPECT_EQ(surface.GetPixel(kLeft + x, kTop + y), inked ? black : colour)
                << x << "," << y;
            ink += inked;
        }
    EXPECT_GT(ink, 0);
    // Nothing drawn outside the button.
    const NSPlatform::SColor white = NSPlatform::SColor::FromBytes(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(surface.GetPixel(kLeft - 1, kTop), white);
    EXPECT_EQ(surface.GetPixel(kLeft + CReplaceView::kWidth, kTop), white);
    EXPECT_EQ(surface.GetPixel(kLeft, kTop + CReplaceView::kHeight), white);
}

} // namespace
