// The synth settings dialog as it is drawn, open on the simulated
// instrument's settings; kept as synth-settings.png in the build folder for
// looking.

#include "tests/portable/Dialogs/synthsettings/SynthSettingsFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/controls/CRadioButtonView.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <algorithm>
#include <filesystem>

namespace NSSynthSettingsTest
{
namespace
{

// Checks the drawn dialog by counting dark pixels inside the rectangles of its controls, rather
// than comparing it with a stored image. The test first brings a known flash usage into the
// dialog, then checks the client size and asks Ink for a minimum in each listed view. At the end
// it writes the surface to a PNG file.
class SynthSettingsPictureTest : public SynthSettingsFixture
{
protected:
    // Pixels darker than mid-grey inside the rectangle: text and marks.
    int Ink(NSVostrane::CLocalRect const& r) const
    {
        // View rectangles are used directly as positions on the window's surface. The loops clip
        // them to the surface, so a view lying wholly outside it gives 0.
        NSPlatform::CSurface const& surface = fDialog->GetNative()->Surface();
        int ink = 0;
        for (int y = std::max<int>(r.fTop, 0); y < std::min<int>(r.fBottom, surface.Height()); ++y)
            for (int x = std::max<int>(r.fLeft, 0); x < std::min<int>(r.fRight, surface.Width());
                 ++x)
            {
                const NSPlatform::SColor c = surface.GetPixel(x, y);
                // Each component is divided by three before adding, so the sum cannot exceed the
                // largest component. A pixel at exactly 0x6000 in all three is not counted.
                ink += (c.red / 3 + c.green / 3 + c.blue / 3) < 0x6000;
            }
        return ink;
    }
};

TEST_F(SynthSettingsPictureTest, TheDialogIsDrawnWithEveryControlAndWrittenToSynthSettingsPng)
{
    Open();
    ASSERT_TRUE(IsOpen());
    SendFromInstrument(CSimFlashMemory::UsageMessage(333));
    ASSERT_TRUE(PassUntil(
        []
        { return CPortManager::gManager->GetSynth(CSimSynthRig::kPort)->GetFlashUsage() == 333; }));
    // The usage has reached the synth but not yet the label; the click brings the set-up pass that
    // shows it. 333 tenths used leaves 667, hence 66.7%.
    Click(Dialog().GetFreeFlashText());
    Settled();
    CDialogSynthSettings& d = Dialog();
    ASSERT_EQ(Text(d.GetFreeFlashText()), "66.7%");

    NSVostrane::CGlobalRect client;
    d.GetClientRect(&client);
    EXPECT_EQ(client.GetWidth(), 610);
    EXPECT_EQ(client.GetHeight(), 448);
    // Each control and each text that shows a value leaves its mark.
    const struct
    {
        const char* fWhat;
        NSVostrane::CView const& fView;
        int fMinInk;
    } views[] = {
        {"name", d.GetNameField(), 20},
        {"slot A's channel", d.GetChannelField(0), 5},
        {"slot A's MIDI on", d.GetMidiOnBox(0), 20},
        {"global channel", d.GetGlobalChannelField(), 5},
        {"transpose", d.GetTransposeField(), 5},
        {"tune", d.GetTuneField(), 5},
        {"pitch", d.GetPitchText(), 20},
        {"octave shift", d.GetOctShiftBox(), 20},
        {"octave 0", d.GetOctaveButton(2), 10},
        {"pedal gain", d.GetPedalGainText(), 10},
        {"free flash", d.GetFreeFlashText(), 10},
        {"OK", d.GetOKButton(), 10},
        {"Cancel", d.GetCancelButton(), 10},
    };
    // These are expectations, not assertions, so the picture is still written when a control is
    // missing its ink.
    for (auto const& v : views)
        EXPECT_GE(Ink(v.fView.GetRect()), v.fMinInk) << v.fWhat;

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/synth-settings.png";
    NSPlatform::CPngWriter::Write(d.GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

} // namespace
} // namespace NSSynthSettingsTest
