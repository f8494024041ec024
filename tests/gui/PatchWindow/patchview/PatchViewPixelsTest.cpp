// The headless patch window of the fixture patch as drawn: the toolbar band
// at the top, the voice area with its panels, the splitter bar with its
// three buttons, the FX area. The picture is kept as patch-window.png in the
// build folder.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"
#include "tests/support/BuildPaths.h"

#include "gui/Color.h"
#include "gui/PatchWindow/CPatchToolbar.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/content/CPatchData.h"

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace NSPatchViewTest;
using NSPlatform::SColor;

class PatchViewPixelsTest : public PatchViewFixture
{
protected:
    SColor Pixel(int x, int y) const { return fWindow->GetNative()->Surface().GetPixel(x, y); }
    static SColor Of(NSVostrane::CRGBColor const& colour)
    {
        // As a 32-bit surface keeps it.
        const SColor c = colour.MacGetRGBColor();
        return SColor::FromBytes(c.RedByte(), c.GreenByte(), c.BlueByte());
    }
    // The different colours inside the rectangle.
    std::size_t Colours(CLocalRect const& r) const
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
            {
                const SColor c = Pixel(x, y);
                seen.insert({c.red, c.green, c.blue});
            }
        return seen.size();
    }
};

TEST_F(PatchViewPixelsTest, TheWindowShowsTheBandTheVoiceAreaTheSplitterAndTheFxArea)
{
    OpenFixture();
    RequestPosition(260);
    fWindow->Invalidate();
    Pump(2);
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/patch-window.png";
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));

    // The splitter bar right of its buttons: a raised bevel (white above,
    // black below) around the toolbar face.
    const CLocalRect bar = SplitterRect();
    ASSERT_EQ(bar.fTop, kBand + 260 + kBar);
    EXPECT_EQ(Pixel(300, bar.fTop), Of(NSVostrane::CRGBColor::kWhite));
    EXPECT_EQ(Pixel(300, bar.fTop + 5), Of(Color::kToolbarFace));
    EXPECT_EQ(Pixel(300, bar.fBottom - 1), Of(NSVostrane::CRGBColor::kBlack));
    // The three buttons carry three different images.
    CPatchView::CSplitterView& splitter = *fWindow->GetSplitter();
    std::vector<std::vector<SColor>> images;
    for (CPatchView::CDirectionButton* button :
         {&splitter.GetUpButton(), &splitter.GetDownButton(), &splitter.GetRestoreButton()})
    {
        const CLocalRect r = button->GetRect();
        EXPECT_GT(Colours(r), 2u);
        images.emplace_back();
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                images.back().push_back(Pixel(x, y));
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]);
    EXPECT_NE(images[0], images[2]);

    // Each area shows its panels: the first module's panel of each area lies
    // inside its container and is drawn there in more than its background.
    for (NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
    {
        SCOPED_TRACE(context);
        CPanel* panel = fPatch->GetPatchData(context).GetModule(1)->GetPanel();
        const CLocalRect shown = panel->GetRect();
        const CLocalRect area = (context == NSFile_V7::kVoiceArea ? fWindow->GetUpperContainer()
                                                                  : fWindow->GetLowerContainer())
                                    ->GetRect();
        ASSERT_GE(shown.fTop, area.fTop);
        ASSERT_LE(shown.fBottom, area.fBottom);
        EXPECT_GT(Colours(shown), 3u);
    }

    // The band is the toolbar's, drawn with its captions and controls.
    const CLocalRect band = fWindow->GetToolbar()->GetRect();
    EXPECT_EQ(Text(band), Text(CLocalRect(0, 0, Inner().fRight, kBand)));
    EXPECT_GT(Colours(band), 3u);
}

} // namespace
