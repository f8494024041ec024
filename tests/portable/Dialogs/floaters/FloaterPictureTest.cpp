// The two floaters as they are drawn over a local performance and a patch
// with notes; kept as performance-settings.png and textpad.png in the build
// folder for looking.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/windows/CWindowToggler.h"
#include "Vostrane/Core/windows/CWindowTogglerEx.h"
#include "gui/widgets/CEditTextView.h"
#include "messages/CBubble.h"
#include "messages/patch/CMNotePadDump.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/CDialogNotes.h"
#include "portable/Dialogs/CDialogPerformance.h"

#include <filesystem>
#include <set>
#include <tuple>

namespace NSFloaterTest
{
namespace
{

class FloaterPictureTest : public FloaterFixture
{
protected:
    // Opened through its window toggler, as the menu command opens it (at
    // its default place), and drawn.
    template <class TToggler> auto& Show()
    {
        TToggler::Open();
        auto* floater = TToggler::GetFloater();
        floater->Select();
        Pump(4);
        return *floater;
    }

    // The window's content in the build folder; answers the path.
    static std::string Keep(NSVostrane::CABCWindow& window, std::string const& leaf)
    {
        const std::string path = std::string(NSTestSupport::BinaryDir()) + "/" + leaf;
        NSPlatform::CPngWriter::Write(window.GetNative()->Surface(), path);
        return path;
    }

    // The distinct colours in the rectangle of the window's surface.
    static std::size_t Colours(NSVostrane::CABCWindow& window, CGlobalRect const& r)
    {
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

TEST_F(FloaterPictureTest, ThePerformanceSettingsAreDrawnToPerformanceSettingsPng)
{
    CPatch& patch = OpenPatch();
    CPerformance& performance = LocalPerformance(patch);
    CPerformanceHeader header;
    header.fName = "Stage Left";
    header.fKeyboardRange = true;
    header.fMasterClockRate = 128;
    header.fSlots[0].fEnabled = true;
    header.fSlots[0].fKeyboard = true;
    header.fSlots[0].fKbdRangeLower = 36;
    header.fSlots[0].fKbdRangeUpper = 59;
    header.fSlots[1].fEnabled = true;
    header.fSlots[1].fHold = true;
    header.fSlots[1].fKbdRangeLower = 60;
    header.fSlots[1].fKbdRangeUpper = 96;
    performance.GetPerformanceHeader() = header;
    CDialogPerformance& floater = Show<NSVostrane::CWindowTogglerEx<CDialogPerformance>>();

    auto const& surface = floater.GetNative()->Surface();
    EXPECT_GE(surface.Width(), CDialogPerformance::kWidth);
    EXPECT_GE(surface.Height(), CDialogPerformance::kHeight);
    // The slot rows and the clock box hold drawn controls, not a blank.
    EXPECT_GT(Colours(floater, CGlobalRect(18, 96, 370, 200)), 2u);
    EXPECT_GT(Colours(floater, CGlobalRect(145, 6, 375, 47)), 2u);
    EXPECT_TRUE(std::filesystem::exists(Keep(floater, "performance-settings.png")));
}

TEST_F(FloaterPictureTest, TheTextpadIsDrawnToTextpadPng)
{
    CPatch& patch = OpenPatch();
    CBubble bubble;
    bubble.fMolecules.push_back(std::make_unique<CMNotePadDump>(
        NSFile_V11::CTextpadData_11("Lead for the second verse.\rFilter opens at bar 9.")));
    patch.BubbleInput(bubble, kForceSetup);
    CDialogNotes& floater = Show<NSVostrane::CWindowToggler<CDialogNotes>>();

    EXPECT_EQ(floater.Editor().GetString(), "Lead for the second verse.\rFilter opens at bar 9.");
    const NSVostrane::CLocalRect field = floater.Editor().GetRect();
    EXPECT_GT(Colours(floater, CGlobalRect(field.fLeft, field.fTop, field.fRight,
                                           static_cast<s16>(field.fTop + 40))),
              2u);
    EXPECT_TRUE(std::filesystem::exists(Keep(floater, "textpad.png")));
}

} // namespace
} // namespace NSFloaterTest
