// The parameter overview as it is drawn over the fixture's patch with a few
// knobs assigned; kept as floaters-overview.png in the build folder for
// looking.

#include "tests/gui/floaters/knobs/KnobFloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "gui/floaters/knobs/CKnobFloaterView.h"
#include "gui/floaters/overview/CKnobFloaterOverview.h"
#include "gui/floaters/overview/CKnobFloaterOverviewGroup.h"
#include "gui/floaters/overview/CKnobOverview.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <filesystem>
#include <set>
#include <tuple>

namespace NSKnobFloaterTest
{
namespace
{

using TColour = std::tuple<int, int, int>;

class KnobOverviewPictureTest : public KnobFloaterFixture
{
protected:
    void TearDown() override
    {
        NSVostrane::CABCWindow::CloseAll();
        KnobFloaterFixture::TearDown();
    }

    static TColour Colour(NSPlatform::SColor c) { return {c.red >> 8, c.green >> 8, c.blue >> 8}; }
};

TEST_F(KnobOverviewPictureTest, TheOverviewIsDrawnToFloatersOverviewPng)
{
    CPatch& patch = OpenFixturePatch();
    for (u8 p = 0; p < 4; ++p)
        Assign(patch, CParamSpec(NSFile_V7::kVoiceArea, kOsc, p), static_cast<u16>(8 + p));
    Assign(patch, CParamSpec(NSFile_V7::kVoiceArea, 2, 0), 60);
    using TToggler = NSVostrane::CWindowTogglerEx<CKnobOverview>;
    TToggler::Open();
    Settle();
    CKnobOverview& overview = *TToggler::GetFloater();
    overview.Select();
    Pump(4);

    auto const& surface = overview.GetNative()->Surface();
    ASSERT_GE(surface.Width(), CKnobOverview::kWidth);
    ASSERT_GE(surface.Height(), CKnobOverview::kHeight);
    // The frames of the five page rows, in the text background's grey.
    const TColour grey = Colour(CKnobFloaterView::kTextBack.MacGetRGBColor());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Colour(surface.GetPixel(4, 19 + 120 * i + 50)), grey) << i;
    // An assigned plate holds its text: more than its back colour.
    const NSVostrane::CLocalRect plate = overview.Overview().Group(8).Plate().GetRect();
    std::set<TColour> seen;
    for (int y = plate.fTop; y < plate.fBottom; ++y)
        for (int x = plate.fLeft; x < plate.fRight; ++x)
            seen.insert(Colour(surface.GetPixel(x, y)));
    EXPECT_GT(seen.size(), 2u);

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/floaters-overview.png";
    NSPlatform::CPngWriter::Write(surface, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSKnobFloaterTest
