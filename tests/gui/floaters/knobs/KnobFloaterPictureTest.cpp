// The parameter pages floater as drawn over the fixture's patch, kept as
// floaters-knobs.png in the build folder for looking.

#include "KnobFloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/floaters/knobs/CFloaterKnobGroup.h"
#include "gui/floaters/knobs/CKnobFloater.h"
#include "gui/floaters/knobs/CKnobFloaterKnobView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/content/CPatchData.h"

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

namespace NSKnobFloaterTest
{
namespace
{

using TKnobToggler = NSVostrane::CWindowTogglerEx<CKnobFloater>;

// Leaves a picture to look at, and checks only that enough is drawn for it not to be blank.
class KnobFloaterPictureTest : public KnobFloaterFixture
{
protected:
    void TearDown() override
    {
        // The floater is closed before the base destroys the patch host and stops the editor.
        NSVostrane::CABCWindow::CloseAll();
        KnobFloaterFixture::TearDown();
    }

    // The distinct colours in the window-local rectangle of the surface.
    static std::size_t Colours(NSVostrane::CABCWindow& window, NSVostrane::CLocalRect const& r)
    {
        // Counts each colour once. The shift drops the low eight bits of a channel, so shades that
        // differ only there count as one. The right and bottom edges are left out, and an empty
        // rectangle gives 0.
        std::set<std::tuple<int, int, int>> seen;
        auto const& surface = window.GetNative()->Surface();
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
            {
                const NSPlatform::SColor c = surface.GetPixel(x, y);
                seen.insert({c.red >> 8, c.green >> 8, c.blue >> 8});
            }
        return seen.size();
    }
};

TEST_F(KnobFloaterPictureTest, TheFloaterIsDrawnToFloatersKnobsPng)
{
    CPatch& patch = OpenFixturePatch();
    patch.GetPatchData(NSFile_V7::kVoiceArea).GetModule(kOsc)->SetName("OscA");
    // Parameters 0 to 4 go to knobs 24 to 28 and the other module's first to 30. Page 3 shows 24
    // to 31, so the picture has both assigned groups and, at 29 and 31, empty ones.
    for (u8 p = 0; p < 5; ++p)
        Assign(patch, CParamSpec(NSFile_V7::kVoiceArea, kOsc, p), static_cast<u16>(24 + p));
    Assign(patch, CParamSpec(NSFile_V7::kVoiceArea, 2, 0), 30);
    patch.GetKnobMap().SetFocusedParameterPage(3);
    TKnobToggler::Open();
    CKnobFloater& floater = *TKnobToggler::GetFloater();
    floater.Select();
    Pump(4);

    auto const& surface = floater.GetNative()->Surface();
    EXPECT_GE(surface.Width(), CKnobFloater::kWidth);
    EXPECT_GE(surface.Height(), CKnobFloater::kHeight);
    CFloaterKnobGroup const& first = floater.Container().Group(0);
    EXPECT_EQ(first.Plate().GetParamName(), "Coarse");
    // The plates, knobs and buttons are drawn, not a blank face.
    EXPECT_GT(Colours(floater, first.Plate().GetRect()), 2u);
    // More than two colours means more than a background with a single ink on it.
    EXPECT_GT(Colours(floater, NSVostrane::CLocalRect(4, 50, 104, 110)), 2u);
    // The selectors' column keeps its grey.
    EXPECT_GT(Colours(floater, NSVostrane::CLocalRect(440, 0, 510, 120)), 2u);
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/floaters-knobs.png";
    // The checks above are EXPECTs, which do not end the test, so the picture is written even when
    // one of the colour counts fails.
    NSPlatform::CPngWriter::Write(surface, path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSKnobFloaterTest
