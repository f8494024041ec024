// Colour icons of the resource file, their black-and-white stand-ins and the
// desktop's system icons, drawn on a headless window and read back pixel by
// pixel; a list row's icon at its place; and the sheet of them all, written
// to list-icons.png in the build folder for looking.

#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/images/CBMPUtils.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/widgets/CABCIcon.h"
#include "gui/widgets/CCanvasEx.h"
#include "gui/widgets/CResourceIcon.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/resources/CResourceFileImage.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/Browser/CABCLVItem.h"
#include "portable/Dialogs/Browser/CLVItemView.h"
#include "portable/Dialogs/Browser/CListView.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace NSVostrane;

using TRgb = std::array<int, 3>;
// Draws icons on a headless window and compares the pixels with values worked out apart from the
// icon classes. A test hands a drawing function to Draw, which stores it in the probe view and
// forces a paint; the probe fills its ground and then runs the function. Pixel and Block read the
// result back from the window's surface. The expected colours come from the bitmaps in the built
// resource file, from a black-and-white icon made here bit by bit, or from another drawing of the
// same icon. A selected icon is expected to have each channel halved, and the last two tests apply
// the same means to list rows and to a sheet of all icons.
const TRgb kWhite{0xFF, 0xFF, 0xFF};
const TRgb kBlack{0, 0, 0};
// The ground the icons are drawn on in the pixel tests.
const TRgb kGround{0x20, 0x90, 0x40};

constexpr s16 kBlackAndWhiteID = 2000; // a test's "ICN#" only
constexpr s16 kBrokenColourID = 2001;  // a "cicn" that is no BMP, and an "ICN#"
constexpr s16 kShortID = 2002;         // an "ICN#" cut short
constexpr s16 kNoIconID = 2003;        // neither
constexpr s16 kColourIDs[] = {1000, 1001, 1002, 1003, 1004};

const CABCIcon::EKind kKinds[] = {
    CABCIcon::EKind::kVolume, CABCIcon::EKind::kFolder, CABCIcon::EKind::kPatchDocument,
    CABCIcon::EKind::kPerformanceDocument, CABCIcon::EKind::kOtherFile};

// 16 data rows, then 16 mask rows: a black diagonal on a white square of
// rows 4 to 11, nothing elsewhere.
std::string BlackAndWhiteIcon()
{
    // Two bytes for each of 16 rows make 32 bytes of data, and the mask takes the 32 after them.
    std::string bytes(64, '\0');
    for (int y = 0; y < 16; ++y)
    {
        // One bit moves right by one each row: row 0 gives 0x8000, row 4 gives 0x0800.
        const unsigned data = 0x8000u >> y;
        // Outside the band the mask equals the data, so only the diagonal pixel is drawn. Row 4
        // has data 0x0800 and mask 0xFFFF: one black pixel and fifteen white ones.
        const unsigned mask = (y >= 4 && y < 12) ? 0xFFFFu : data;
        // The high byte comes first, so bit 15 is the leftmost pixel.
        bytes[2 * y] = static_cast<char>(data >> 8);
        bytes[2 * y + 1] = static_cast<char>(data & 0xFF);
        bytes[32 + 2 * y] = static_cast<char>(mask >> 8);
        bytes[32 + 2 * y + 1] = static_cast<char>(mask & 0xFF);
    }
    return bytes;
}

// A view that draws what the test gives it.
class CProbeView : public CView
{
public:
    explicit CProbeView(CGroupView* parent) : CView(parent) {}
    void Draw() override
    {
        CCanvasEx canvas(GetCanvasSpec());
        const CLocalRect r = GetRect();
        // The whole view is filled at each paint, which wipes what the function before had drawn.
        canvas.DrawRect(&r, fGround);
        // No function is set until a test calls Draw, so paints during the set-up show the ground
        // alone.
        if (fDraw)
            fDraw(canvas);
    }
    // Channels have 16 bits here, with the byte repeated: 0x2020 reads back as 0x20. The value has
    // to stay in step with kGround.
    CRGBColor fGround{0x2020, 0x9090, 0x4040};
    std::function<void(CCanvasEx&)> fDraw;
};

class CIconWindow : public CDocumentWindow
{
public:
    CIconWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Icons") {}
};

class IconTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 120;

    void SetUp() override
    {
        const std::string icn = BlackAndWhiteIcon();
        // The broken id has both kinds of icon, so drawing it tests the fallback. The short one is
        // cut to 40 bytes: all the data rows but only four mask rows.
        StartEditor(EditorResources({{"ICN#", kBlackAndWhiteID, icn},
                                     {"cicn", kBrokenColourID, "BM no bitmap"},
                                     {"ICN#", kBrokenColourID, icn},
                                     {"ICN#", kShortID, icn.substr(0, 40)}}));
        fWindow = NSTestSupport::OpenTestWindow(std::make_unique<CIconWindow>(), 100, 100, kWidth,
                                                kHeight);
        fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, kWidth, kHeight);
        // The probe covers the whole backdrop, so window, backdrop and probe share one origin and
        // the tests can use the same coordinates for drawing and reading.
        fProbe = std::make_unique<CProbeView>(fBackdrop.get());
        const CLocalRect all(0, 0, kWidth, kHeight);
        fProbe->Position(&all);
        Pump(2);
    }

    void TearDown() override
    {
        // List and probe were built with the backdrop as their parent, so they go before it, and
        // all three before the editor stops.
        fList.reset();
        fProbe.reset();
        fBackdrop.reset();
        StopEditor();
    }

    void Draw(std::function<void(CCanvasEx&)> draw)
    {
        // The function is stored before the views are invalidated, and the forced paint runs it
        // before this call returns, so callers can read pixels at once.
        fProbe->fDraw = std::move(draw);
        fBackdrop->Invalidate(false);
        fApp->ForceInvalidate();
        fWindow->ForcePaint();
    }

    TRgb Pixel(int x, int y) const
    {
        const NSPlatform::SColor c = fWindow->GetNative()->Surface().GetPixel(x, y);
        // The surface gives 16-bit channels; the high byte is what the expected colours hold.
        return {c.red >> 8, c.green >> 8, c.blue >> 8};
    }
    // The 16 x 16 pixels from (left, top), row by row.
    std::vector<TRgb> Block(int left, int top) const
    {
        std::vector<TRgb> pixels;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                pixels.push_back(Pixel(left + x, top + y));
        return pixels;
    }

    // The colour icon of the id as the built resource file holds it.
    static std::unique_ptr<CBitmap32> BuiltColourIcon(s16 id)
    {
        // The bitmap is read straight from the resource file, not through CResourceIcon, so the
        // expected pixels do not depend on the code being tested. A failure is recorded and gives
        // null, which callers check.
        std::string error;
        NSPlatform::CResourceFileImage const* file = NSTestSupport::BuiltResourceImage(&error);
        EXPECT_TRUE(file) << error;
        if (!file)
            return nullptr;
        auto const* entry = file->Find(NSPlatform::ResourceTypeFromText("cicn"), id);
        EXPECT_NE(entry, nullptr) << "cicn " << id;
        if (entry == nullptr)
            return nullptr;
        auto data = file->Data(*entry);
        // The media works on a writable buffer, so the bytes are copied; the copy is declared
        // first and thus outlives it.
        std::vector<u8> copy(data.begin(), data.end());
        CMemoryMedia media(static_cast<TMediaPos>(copy.size()), copy.data());
        return CBMPUtils::UnpackBMPTo32Bit(&media);
    }
    static TRgb Rgb(CBitmap32 const& bitmap, int x, int y)
    {
        // A pixel takes four bytes and its colour starts at the second. With rows of 64 bytes,
        // pixel (2, 1) begins at 64 + 8 = 72 and its red is at 73.
        const u8* p = bitmap.GetPixelPtr() + std::size_t(y) * bitmap.GetRowBytes() + 4 * x;
        return {p[1], p[2], p[3]};
    }
    // Integer division rounds down, so 255 becomes 127 and black stays black.
    static TRgb Half(TRgb c) { return {c[0] / 2, c[1] / 2, c[2] / 2}; }

    CIconWindow* fWindow = nullptr;
    std::unique_ptr<CSolidColorGroupView> fBackdrop;
    std::unique_ptr<CProbeView> fProbe;
    std::unique_ptr<CListView> fList;
};

TEST_F(IconTest, TheFlashListIconsAreSixteenSquareWithTheKeyBottomLeft)
{
    // Equal pictures fall together in the set, so a size below the number of ids means two icons
    // look the same.
    std::set<std::vector<TRgb>> faces;
    for (s16 id : kColourIDs)
    {
        SCOPED_TRACE("cicn " + std::to_string(id));
        std::unique_ptr<CBitmap32> icon = BuiltColourIcon(id);
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->GetWidth(), 16);
        EXPECT_EQ(icon->GetHeight(), 16);
        // The bottom left pixel sets the key colour, so an icon's design has to leave that corner
        // free.
        const TRgb key = Rgb(*icon, 0, 15);
        EXPECT_EQ(key, (TRgb{0xFF, 0x00, 0xFF}));
        std::vector<TRgb> face;
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                face.push_back(Rgb(*icon, x, y));
                drawn += face.back() != key;
            }
        EXPECT_GT(drawn, 40);
        faces.insert(face);
    }
    EXPECT_EQ(faces.size(), std::size(kColourIDs)) << "two icons alike";
}

TEST_F(IconTest, AColourIconIsDrawnThroughItsKeyAndDarkenedWhenSelected)
{
    for (s16 id : kColourIDs)
        for (bool selected : {false, true})
        {
            SCOPED_TRACE("cicn " + std::to_string(id) + (selected ? " selected" : " plain"));
            std::unique_ptr<CBitmap32> icon = BuiltColourIcon(id);
            ASSERT_TRUE(icon);
            Draw([&](CCanvasEx& canvas)
                 { CResourceIcon(id).DrawIcon(canvas, CLocalRect(20, 30, 36, 46), selected); });
            const TRgb key = Rgb(*icon, 0, 15);
            // Differing pixels are counted and reported once, not with up to 256 separate
            // failures.
            int mismatches = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                {
                    const TRgb own = Rgb(*icon, x, y);
                    // The key is tested first, so a see-through pixel shows the ground undimmed
                    // even when the icon is selected.
                    const TRgb expected = own == key ? kGround : selected ? Half(own) : own;
                    mismatches += Pixel(20 + x, 30 + y) != expected;
                }
            EXPECT_EQ(mismatches, 0);
            // Nothing outside the icon's square.
            for (int x = 18; x < 39; ++x)
            {
                EXPECT_EQ(Pixel(x, 29), kGround);
                EXPECT_EQ(Pixel(x, 46), kGround);
            }
        }
}

TEST_F(IconTest, ABlackAndWhiteIconStandsInAndNothingIsDrawnWithoutEither)
{
    struct SCase
    {
        const char* fName;
        s16 fID;
        bool fSelected;
        bool fDrawn;
    };
    // Where fDrawn is false the whole square must keep the ground. The short icon belongs there
    // although its data rows are complete.
    const SCase cases[] = {
        {"black-and-white only", kBlackAndWhiteID, false, true},
        {"selected", kBlackAndWhiteID, true, true},
        {"a colour icon that is no BMP", kBrokenColourID, false, true},
        {"black-and-white cut short", kShortID, false, false},
        {"neither", kNoIconID, false, false},
        {"id 0", 0, false, false},
    };
    const TRgb white = kWhite;
    // This is white halved: 255 / 2 = 127, or 0x7F.
    const TRgb grey{0x7F, 0x7F, 0x7F};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        Draw([&](CCanvasEx& canvas)
             { CResourceIcon(c.fID).DrawIcon(canvas, CLocalRect(20, 30, 36, 46), c.fSelected); });
        int mismatches = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
            {
                TRgb expected = kGround;
                // The diagonal goes first because it crosses the white band. So (5, 5) is black,
                // (6, 5) white or grey and (6, 2) ground; black is the same when selected.
                if (c.fDrawn && x == y)
                    expected = kBlack;
                else if (c.fDrawn && y >= 4 && y < 12)
                    expected = c.fSelected ? grey : white;
                mismatches += Pixel(20 + x, 30 + y) != expected;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST_F(IconTest, EachSystemIconKindIsItsOwnAndDarkenedWhenSelected)
{
    std::set<std::vector<TRgb>> faces;
    for (CABCIcon::EKind kind : kKinds)
    {
        SCOPED_TRACE(static_cast<int>(kind));
        Draw(
            [&](CCanvasEx& canvas)
            {
                // The same icon is drawn three times 40 pixels apart in one paint, so the copies
                // can be compared pixel for pixel.
                canvas.DrawIcon(CLocalRect(20, 30, 36, 46), CABCIcon(kind), false);
                canvas.DrawIcon(CLocalRect(60, 30, 76, 46), CABCIcon(kind), true);
                // Cut to a smaller rectangle: its left half only.
                canvas.DrawIcon(CLocalRect(100, 30, 108, 46), CABCIcon(kind), false);
            });
        const std::vector<TRgb> plain = Block(20, 30);
        const std::vector<TRgb> selected = Block(60, 30);
        const std::vector<TRgb> cut = Block(100, 30);
        int drawn = 0;
        int ground = 0;
        for (std::size_t i = 0; i < plain.size(); ++i)
        {
            // Expected pixels come from the plain copy: what is ground there stays ground when
            // selected, and the rest is halved.
            if (plain[i] == kGround)
            {
                ++ground;
                EXPECT_EQ(selected[i], kGround) << i;
            }
            else
            {
                ++drawn;
                EXPECT_EQ(selected[i], Half(plain[i])) << i;
            }
            // i % 16 is the column, so columns 0 to 7 must equal the plain copy and 8 to 15 the
            // ground: the icon is cut, not scaled to fit.
            EXPECT_EQ(cut[i], i % 16 < 8 ? plain[i] : kGround) << i;
        }
        EXPECT_GT(drawn, 50);
        EXPECT_GT(ground, 20) << "the ground shows round the icon";
        faces.insert(plain);
    }
    EXPECT_EQ(faces.size(), std::size(kKinds)) << "two kinds alike";
    // The paint refills the ground first, so the last kind's icon is gone before the block is
    // read.
    Draw([](CCanvasEx& canvas) { canvas.DrawIcon(CLocalRect(20, 30, 36, 46), CABCIcon(), true); });
    EXPECT_EQ(Block(20, 30), std::vector<TRgb>(256, kGround)) << "an empty icon draws nothing";
}

TEST_F(IconTest, ARowDrawsItsIconFourRightAndOneDownOfItsCorner)
{
    // The reference pictures, on white.
    fProbe->fGround = CRGBColor::kWhite;
    Draw(
        [](CCanvasEx& canvas)
        {
            CResourceIcon(1003).DrawIcon(canvas, CLocalRect(150, 10, 166, 26), false);
            canvas.DrawIcon(CLocalRect(150, 40, 166, 56), CABCIcon(CABCIcon::EKind::kFolder), true);
        });
    // Both pictures are kept now, since the later paint with the list no longer draws them.
    const std::vector<TRgb> openBank = Block(150, 10);
    const std::vector<TRgb> folderSelected = Block(150, 40);

    fList = std::make_unique<CListView>(fBackdrop.get(), true);
    const CLocalRect r(10, 20, 130, 100);
    fList->Position(&r);
    fList->Insert(std::make_unique<CABCLVItem>("Bank 1"), CResourceIcon(1003));
    fList->Insert(std::make_unique<CABCLVItem>("Folder"), CABCIcon(CABCIcon::EKind::kFolder));
    fList->PositionItems();
    // Only the second row is selected, so the first must match the plain picture and the second
    // the darkened one.
    fList->AddSelection(*fList->GetItem(1)->GetView());
    // An empty function leaves the probe with its ground alone, so the icons read below come from
    // the list.
    Draw([](CCanvasEx&) {});

    // A row is 17 high. The first starts at (10, 20), which puts its icon at (14, 21); the second
    // starts at 37, which puts its icon at 38.
    EXPECT_EQ(
        CLVItemView::IconRect(CLocalRect(10, 20, 130, 37)).IsEqual(CLocalRect(14, 21, 30, 37)),
        true);
    EXPECT_EQ(Block(14, 21), openBank);
    EXPECT_EQ(Block(14, 38), folderSelected);
    // The column just left of the icons stays white over both rows, so the selection does not
    // colour the margin.
    for (int y = 20; y < 54; ++y)
        EXPECT_EQ(Pixel(13, y), kWhite) << y;
    // The selected row's caption box is black from 24 pixels right, 3 down.
    EXPECT_EQ(Pixel(34, 40), kBlack);
    // The box begins at x 10 + 24 = 34 and y 37 + 3 = 40; the pixels just above and just left of
    // that corner are still white.
    EXPECT_EQ(Pixel(34, 39), kWhite);
    EXPECT_EQ(Pixel(33, 40), kWhite);
}

TEST_F(IconTest, TheSheetOfIconsIsWrittenToListIconsPng)
{
    // Row 1: the five colour icons plain, row 2 selected; rows 3 and 4 the
    // five system kinds the same way.
    fProbe->fGround = CRGBColor::kWhite;
    Draw(
        [](CCanvasEx& canvas)
        {
            for (int i = 0; i < 5; ++i)
            {
                // A cell is 16 pixels and a gap of 8, so the columns start at 10, 34, 58, 82 and
                // 106.
                const s16 left = static_cast<s16>(10 + 24 * i);
                for (int selected = 0; selected < 2; ++selected)
                {
                    const s16 top = static_cast<s16>(10 + 24 * selected);
                    CResourceIcon(kColourIDs[i])
                        .DrawIcon(canvas, CLocalRect(left, top, left + 16, top + 16),
                                  selected != 0);
                    // The system kinds go two rows further down, at 58 and 82, which ends the
                    // sheet at 98 of the window's 120 rows.
                    const s16 below = static_cast<s16>(top + 48);
                    canvas.DrawIcon(CLocalRect(left, below, left + 16, below + 16),
                                    CABCIcon(kKinds[i]), selected != 0);
                }
            }
        });
    std::set<std::vector<TRgb>> cells;
    // The four row tops 10, 34, 58 and 82 are those used for drawing, so a change of spacing has
    // to be made in both places. Two blank cells would fall together in the set and show up in the
    // count.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 5; ++i)
            cells.insert(Block(10 + 24 * i, 10 + 24 * row));
    EXPECT_EQ(cells.size(), 20u) << "every cell its own";
    // A wrong count above does not end the test, so the sheet can still be looked at.
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/list-icons.png";
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
