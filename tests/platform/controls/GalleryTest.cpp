/*
 * Draws the simple control kinds in their various looks into one window and saves its surface as a
 * picture for a person to judge. The background is painted first, then controls are added row by
 * row, with their state set through values, hilites and data tags. The test itself checks the
 * file's size, not the looks.
 */
#include "ControlsFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CThemeColors.h"

#include <filesystem>
#include <string>

using namespace NSPlatform;

// Every simple kind in each of its looks on one dialog-grey surface, kept as
// controls_gallery.png in the build folder for looking at.
TEST_F(ControlsFixture, GalleryOfTheSimpleKindsIsWrittenAsAPicture)
{
    {
        // The port lives in a block of its own, so it is gone before the first control draws.
        CPort port(&fWindow->Surface());
        port.SetForeColor(CThemeColors::BrushColor(1, 32));
        CRaster::FillRect(port, fWindow->Surface().Bounds());
    }
    // Rows are 28 pixels apart, at 10, 38, 66 and so on. The casts are needed because the sums are
    // int, and braces refuse to narrow them to 16 bits.
    auto row = [](int i) { return static_cast<std::int16_t>(10 + 28 * i); };
    Make(kPushButtonProc, SRect{row(0), 10, static_cast<std::int16_t>(row(0) + 20), 90}, "Cancel");
    CControl* def = Make(kPushButtonProc,
                         SRect{row(0), 100, static_cast<std::int16_t>(row(0) + 20), 180}, "OK");
    const std::uint8_t on = 1;
    def->SetData(kControlPushButtonDefaultTag, std::span(&on, 1));
    Make(kPushButtonProc, SRect{row(0), 190, static_cast<std::int16_t>(row(0) + 20), 270},
         "Pressed")
        ->SetHilite(kControlButtonPart);
    // Values 0, 1 and 2 show off, on and mixed; the maximum is 2 because a smaller one would hold
    // the last value down. Each column is 90 wide with a gap of 5: 10 to 100, 105 to 195, 200 to
    // 290.
    for (int v = 0; v < 3; ++v)
    {
        Make(kCheckBoxProc,
             SRect{row(1), static_cast<std::int16_t>(10 + 95 * v),
                   static_cast<std::int16_t>(row(1) + 16), static_cast<std::int16_t>(100 + 95 * v)},
             "Check", v, 0, 2);
        Make(kRadioButtonProc,
             SRect{row(2), static_cast<std::int16_t>(10 + 95 * v),
                   static_cast<std::int16_t>(row(2) + 16), static_cast<std::int16_t>(100 + 95 * v)},
             "Radio", v, 0, 2);
    }
    Make(kProgressBarProc, SRect{row(3), 10, static_cast<std::int16_t>(row(3) + 14), 140}, "", 400,
         0, 1000);
    Make(kProgressBarProc, SRect{row(3), 150, static_cast<std::int16_t>(row(3) + 14), 280}, "", 0,
         0, 1000)
        ->SetData(kControlProgressBarIndeterminateTag, std::span(&on, 1));
    Make(kLittleArrowsProc, SRect{row(4), 10, static_cast<std::int16_t>(row(4) + 24), 23}, "", 0,
         -32768, 32767);
    Make(kLittleArrowsProc, SRect{row(4), 30, static_cast<std::int16_t>(row(4) + 24), 43}, "", 0,
         -32768, 32767)
        ->SetHilite(kControlDownButtonPart);
    CControl* text =
        Make(kStaticTextProc, SRect{row(4), 60, static_cast<std::int16_t>(row(4) + 40), 290}, "");
    const std::string words = "Static text wraps between words\rand breaks at returns.";
    text->SetData(kControlStaticTextTextTag,
                  std::span(reinterpret_cast<const std::uint8_t*>(words.data()), words.size()));
    // Row 5 is skipped because the text above reaches from 122 to 162 and row 5 would start at
    // 150.
    Make(kPushButtonProc, SRect{row(6), 10, static_cast<std::int16_t>(row(6) + 20), 90}, "Inactive")
        ->Deactivate();

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/controls_gallery.png";
    CPngWriter::Write(fWindow->Surface(), path);
    // A missing file makes file_size throw, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}
