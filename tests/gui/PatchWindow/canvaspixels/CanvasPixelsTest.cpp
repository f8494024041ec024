#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "gui/PatchWindow/CPatchBackground.h"
#include "gui/PatchWindow/CPatchBkgBitmap.h"
#include "gui/clipboard/CClipboard.h"
#include "gui/hints/CHintView.h"
#include "gui/hints/CHintViewList.h"
#include "messages/NSFile_V7/CConnector.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SInputEvent.h"
#include "platform/window/headless/CHeadlessWindowSystem.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"
#include "portable/Patch/document/CPatch.h"
#include "tests/support/CPanelWindowFixture.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace NSCanvasPixelsTest
{
namespace
{

using namespace NSVostrane;
using NSFile_V7::CConnector;
using NSFile_V7::kVoiceArea;

constexpr int kWidth = 1000;
// Taller than the shared buffer: the canvas is drawn in two pieces.
constexpr int kHeight = 700;

// The generated voice area tiles: a flat ground with a grid line every 50
// pixels, the corner tile lighter.
const NSPlatform::SColor kTileGround{0x6060, 0x6464, 0x6C6C};

class CanvasPixelsTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    void SetUp() override
    {
        OpenWindow(kWidth, kHeight);
        fFactory = std::make_unique<CModuleFactory>();
        CModuleFactory::gFactory = fFactory.get();
        CPatchBkgBitmap::gPatchBkgBitmap = std::make_unique<CPatchBkgBitmap>();
        fPatch = std::make_unique<CPatch>(false, nullptr);
    }

    void TearDown() override
    {
        CClipboard::gClipboard = nullptr;
        fCanvas.reset();
        fPatch.reset();
        CPatchBkgBitmap::gPatchBkgBitmap.reset();
        CModuleFactory::gFactory = nullptr;
        fFactory.reset();
        CloseWindow();
    }

    // The first catalogue type with an input and an output.
    u8 CableType() const
    {
        for (int type = 1; type < 256; ++type)
        {
            if (fFactory->GetModuleBuilder(static_cast<u8>(type)) == nullptr)
                continue;
            const std::unique_ptr<CModule> m =
                fFactory->CreateModuleFromType(static_cast<u8>(type));
            if (m->GetPanel()->GetNoOfInputs() > 0 && m->GetPanel()->GetNoOfOutputs() > 0)
                return static_cast<u8>(type);
        }
        ADD_FAILURE() << "no type with connectors";
        return 0;
    }

    void Module(u8 type, u8 id, u8 column, u8 row)
    {
        std::unique_ptr<CModule> made = fFactory->CreateModuleFromType(type);
        made->SetModuleID(id);
        made->SetContext(kVoiceArea);
        made->SetQuantPos(column, row);
        fPatch->GetPatchData(kVoiceArea).push_back(std::move(made));
    }

    // Three panels in a row, a straight cable from the first over the second
    // to the third, on a voice area canvas with its own tiles, and a hint.
    void MakeScene()
    {
        const u8 type = CableType();
        Module(type, 1, 0, 2);
        Module(type, 2, 1, 2);
        Module(type, 3, 2, 2);
        fPatch->GetPatchData(kVoiceArea)
            .ConnectCable(NSFile_V11::CCableSegmentSpec(
                CConnector(1, 0, true), CConnector(3, 0, false), NSFile_V11::kCableColor0));
        fCanvas = std::make_unique<CPatchBackground>(
            fPatch.get(), kVoiceArea, CPatchBackground::kVoiceCornerBitmap,
            CPatchBackground::kVoiceTileBitmap, fBackdrop.get(), CRGBColor());
        const CLocalRect all(0, 0, kWidth, kHeight);
        fCanvas->Position(&all);
        fCanvas->PositionSubViews();
        fCanvas->SetCableStyle(CCableRenderer::kStraight3DStyle);
        fCanvas->InsertStaticHint("Hint", 600, 500, NSFile_V7::CParamSpec(kVoiceArea, 3, 0));
    }

    std::vector<std::uint8_t> Snapshot() const
    {
        NSPlatform::CSurface const& s = fWindow->GetNative()->Surface();
        return std::vector<std::uint8_t>(s.Base(),
                                         s.Base() + std::size_t(s.Height()) * s.RowBytes());
    }

    // The pointer at the window-local point, taken in without a loop pass.
    void PointAt(int x, int y)
    {
        fSystem->Script(
            NSTestSupport::MotionEventAt(*fWindow, static_cast<s16>(x), static_cast<s16>(y)));
        NSPlatform::SEventRecord ignored;
        fSystem->EventAvail(NSPlatform::kEveryEventMask, ignored);
    }

    // The whole window drawn afresh: the canvas invalidates only what
    // changes, so a first drawing is the window's to ask for.
    void Paint()
    {
        fApp->ForceInvalidate();
        fWindow->Invalidate();
        fWindow->ForcePaint();
    }

    // Only the rectangle drawn afresh.
    void Redraw(CLocalRect const& r)
    {
        fWindow->Invalidate(&r);
        fWindow->ForcePaint();
    }

    std::unique_ptr<CModuleFactory> fFactory;
    std::unique_ptr<CPatch> fPatch;
    std::unique_ptr<CPatchBackground> fCanvas;
};

TEST_F(CanvasPixelsTest, TilesPanelsCablesAndHintsLieInTheirOrder)
{
    MakeScene();
    CClipboard clipboard;
    CClipboard::gClipboard = &clipboard;
    Paint();

    // Tiles: the corner tile is lighter than the others; grid lines are
    // darker than the ground.
    const NSPlatform::SColor corner = Pixel(25, 25);
    const NSPlatform::SColor tile = Pixel(225, 25);
    EXPECT_EQ(tile, kTileGround);
    EXPECT_GT(corner.RedByte(), tile.RedByte());
    EXPECT_LT(Pixel(250, 25).RedByte(), tile.RedByte()) << "a grid line";

    // The panels cover the tiles with their pictures.
    CPanel const* middle = fCanvas->GetPanel(2);
    const CLocalRect m = middle->GetRect();
    EXPECT_EQ(m.fLeft, 256);
    EXPECT_EQ(m.fTop, 30);
    int covered = 0;
    for (int x = m.fLeft + 100; x < m.fLeft + 110; ++x)
        covered += Pixel(x, m.fTop + 5) != Pixel(x, m.fTop - 5);
    EXPECT_GT(covered, 0);

    // The cable runs over the middle panel in its audio red.
    auto const& spec = fCanvas->GetRenderer().GetCable(0).GetCableSpec();
    const int cx = (spec.fX1 + spec.fX2) / 2;
    const int cy = (spec.fY1 + spec.fY2) / 2;
    ASSERT_TRUE(m.IsPointIn(static_cast<s16>(cx), static_cast<s16>(cy)));
    const NSPlatform::SColor onCable = Pixel(cx, cy);
    EXPECT_GT(int(onCable.RedByte()), int(onCable.GreenByte()) + 60);

    // The hint: a black frame with a white one inside it.
    CHintView const* hint = fCanvas->GetHintList().GetHint(NSFile_V7::CParamSpec(kVoiceArea, 3, 0));
    ASSERT_NE(hint, nullptr);
    const CLocalRect h = hint->GetRect();
    const int hy = (h.fTop + h.fBottom) / 2;
    EXPECT_EQ(Pixel(h.fLeft, hy), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(h.fLeft + 1, hy), Of(CRGBColor::kWhite));

    // A clipboard without a drag draws no frames.
    const std::vector<std::uint8_t> withClipboard = Snapshot();
    CClipboard::gClipboard = nullptr;
    Paint();
    EXPECT_TRUE(Snapshot() == withClipboard);

    const std::string path = WritePng("canvas.png");
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(CanvasPixelsTest, DrawingInOtherPiecesGivesTheSamePixels)
{
    MakeScene();
    Paint();
    const std::vector<std::uint8_t> whole = Snapshot();
    // The same canvas drawn as bands whose seams lie elsewhere: rows 0 to
    // 299 and 300 to 699, columns split at 333.
    for (CLocalRect const& r :
         {CLocalRect(0, 0, 333, 300), CLocalRect(333, 0, kWidth, 300),
          CLocalRect(0, 300, 333, kHeight), CLocalRect(333, 300, kWidth, kHeight)})
        Redraw(r);
    EXPECT_TRUE(Snapshot() == whole);

    // Without the shared buffer nothing of the cable is drawn: the buffer
    // was in use above.
    CPatchBkgBitmap::gPatchBkgBitmap.reset();
    Paint();
    EXPECT_FALSE(Snapshot() == whole);
}

TEST_F(CanvasPixelsTest, TheRubberBandDrawnAndErasedLeavesThePixels)
{
    MakeScene();
    Paint();
    const std::vector<std::uint8_t> before = Snapshot();
    const NSPlatform::SColor edgeBefore = Pixel(40, 200);
    // A band over tiles, the panels' edges and the cable's level, drawn
    // straight into the window with no pass of the loop in between.
    fCanvas->Click(ClickAt(40, 400));
    ASSERT_EQ(fCanvas->GetMouseMode(), 1u);
    PointAt(700, 20);
    fCanvas->Idle();
    ASSERT_EQ(fCanvas->GetRubberBand().fRight, 700);
    EXPECT_FALSE(Snapshot() == before);
    // The outer frame inverts what lies under it (drawing black in
    // exclusive-or mode).
    const NSPlatform::SColor under =
        NSPlatform::SColor::FromBytes(static_cast<std::uint8_t>(255 - edgeBefore.RedByte()),
                                      static_cast<std::uint8_t>(255 - edgeBefore.GreenByte()),
                                      static_cast<std::uint8_t>(255 - edgeBefore.BlueByte()));
    EXPECT_EQ(Pixel(40, 200), under);
    fCanvas->Release();
    EXPECT_EQ(fCanvas->GetMouseMode(), 0u);
    EXPECT_TRUE(Snapshot() == before);
}

} // namespace
} // namespace NSCanvasPixelsTest
