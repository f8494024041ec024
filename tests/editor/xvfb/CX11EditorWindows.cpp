/*
 * Plays the user at the editor: sends keys and clicks, then waits with WaitFor until the X display
 * shows the result. Windows are recognised by the program's class or by title, and the spot to
 * click in a new patch window is found from its pixels. OpenNameDialogOfNewPatch comes before
 * Rename, which types into whatever has the focus and so needs the dialog that the former leaves
 * focused.
 */
#include "tests/editor/xvfb/CX11EditorWindows.h"

#include "tests/editor/xvfb/WaitFor.h"
#include "tests/support/probe/CProbeWindow.h"

#include <algorithm>
#include <memory>

#include <X11/keysym.h>

namespace
{

// The name field of the patch window's toolbar band: at this column of the
// client area (left of the centred name), a dark field between light rows,
// below the menu bar strip, as high as the field (14 rows) give or take its
// edges.
constexpr int kMenuBarHeight = 22;
constexpr int kNameFieldColumn = 40;
constexpr int kNameFieldMinRows = 10;
constexpr int kNameFieldMaxRows = 18;

} // namespace

Window CX11EditorWindows::NewWindow(const std::vector<Window>& known) const
{
    for (const CX11Desktop::SPlace& place : fDesktop.OfClass(kProgramClass))
        if (std::find(known.begin(), known.end(), place.window) == known.end())
            return place.window;
    return 0;
}

bool CX11EditorWindows::IsShown(Window window) const
{
    return PlaceOf(window).IsFound();
}

// The id is only compared with the listed ones and never sent to the server, so that of a window
// already destroyed gives an empty place. So does a window of another program.
CX11Desktop::SPlace CX11EditorWindows::PlaceOf(Window window) const
{
    for (const CX11Desktop::SPlace& place : fDesktop.OfClass(kProgramClass))
        if (place.window == window)
            return place;
    return {};
}

void CX11EditorWindows::Click(int x, int y)
{
    fInput.MoveTo(x, y);
    fInput.Press(1);
    fInput.Release(1);
}

std::string CX11EditorWindows::OpenNameDialogOfNewPatch(CX11Desktop::SPlace& patch,
                                                        CX11Desktop::SPlace& name)
{
    fInput.Chord(XK_n, {XK_Control_L});
    CX11Desktop::SPlace last;
    int x = 0, y = 0;
    if (!WaitFor(
            [&]
            {
                patch = fDesktop.Find(kNewPatchTitle);
                // Compares with the previous look, so a window just found needs a second look at
                // the same place. Two looks that find nothing are alike as well, which is why
                // IsFound is asked too.
                const bool still = patch.window == last.window && patch.x == last.x &&
                                   patch.y == last.y && patch.width == last.width &&
                                   patch.height == last.height;
                last = patch;
                // NameField comes last because it takes a screenshot; it sets x and y only when it
                // succeeds.
                return patch.IsFound() && still && fDesktop.HasFocus(patch.window) &&
                       NameField(patch, x, y);
            }))
        return "Ctrl+N opened no patch window with the keyboard focus that shows its name";
    Click(x, y);
    if (!WaitFor(
            [&]
            {
                name = fDesktop.Find(kNameDialogTitle);
                return name.IsFound() && fDesktop.HasFocus(name.window);
            }))
        return "a click on the patch's name opened no name dialog";
    return {};
}

std::string CX11EditorWindows::Rename(const CX11Desktop::SPlace& name, const char* typed,
                                      const char* renamedTitle)
{
    fInput.Type(typed);
    fInput.Chord(XK_Return);
    // Both are required: the dialog's closing alone doesn't show that the new name was taken.
    if (!WaitFor([&] { return !IsShown(name.window) && fDesktop.Find(renamedTitle).IsFound(); }))
        return "the name typed did not rename the patch";
    return {};
}

bool CX11EditorWindows::NameField(const CX11Desktop::SPlace& patch, int& x, int& y) const
{
    const std::unique_ptr<NSPlatform::CSurface> shot = CProbeWindow::Shot(fDisplay, patch.window);
    // Column 40 must exist before its pixels are read.
    if (!shot || shot->Width() <= kNameFieldColumn)
        return false;
    const auto sum = [&](int row)
    {
        const NSPlatform::SColor c = shot->GetPixel(kNameFieldColumn, row);
        return c.RedByte() + c.GreenByte() + c.BlueByte();
    };
    // A window not drawn yet is dark throughout: the field is a run of dark
    // rows that begins and ends at a light one.
    int run = 0;
    // Starting below the menu bar also keeps row - 1 within the picture. The light row that ends
    // the field has to come before row 120.
    for (int row = kMenuBarHeight; row < std::min(shot->Height(), 120); ++row)
    {
        if (sum(row) < 3 * 0x90)
        {
            // A run starts only under a light row; dark rows with none above them keep it at 0.
            // Sums from 432 to 480 are neither dark nor light and end a run without completing a
            // field.
            run = run > 0 || sum(row - 1) > 3 * 0xA0 ? run + 1 : 0;
            continue;
        }
        if (run >= kNameFieldMinRows && run <= kNameFieldMaxRows && sum(row) > 3 * 0xA0)
        {
            x = patch.x + kNameFieldColumn;
            // With dark rows 30 to 43 and a light row 44, run is 14 and the click goes to 44 - 7 =
            // 37 rows below the window's top.
            y = patch.y + row - run / 2;
            return true;
        }
        run = 0;
    }
    return false;
}
