// The dialog's list: scrolling by keys, scroll bar and wheel, and what it
// looks like (a picture of a save dialog is written into the build folder).
#include "FileDialogsFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/filedialogs/CFileListScrollBar.h"
#include "Vostrane/Core/filedialogs/CNavCanvas.h"
#include "Vostrane/Core/filedialogs/COpenFileDialog.h"
#include "Vostrane/Core/filedialogs/CSaveFileDialog.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CUserFileTypeList.h"
#include "platform/controls/CControl.h"
#include "platform/controls/CScrollBarControl.h"
#include "platform/draw/CPngWriter.h"

#include <cstdio>

namespace NSFileDialogsTest
{
namespace
{

// Opens dialogs on a scratch folder holding more files than fit in the list, so that there is
// something to scroll.
class FileListTest : public FileDialogsFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: it starts the application and registers the two kinds that are
        // added to the list here.
        FileDialogsFixture::SetUp();
        fKinds.AddFileType(&kPatchKind);
        fKinds.AddFileType(&kPerformanceKind);
        // 25 files: more than the list shows at once.
        for (int i = 0; i < 25; ++i)
        {
            // The two-digit number makes the order by name the order by number, so row n of the
            // list is file n: row 0 is "file00.vxp" and row 14 is "file14.vxp".
            char name[32];
            std::snprintf(name, sizeof name, "file%02d.vxp", i);
            MakeFile(name);
        }
    }

    // Runs the open dialog to its end; true means a file was confirmed, which is then in `fFile`.
    // Set the script with WhenShown first, as the call blocks until the dialog closes.
    bool Open()
    {
        const std::unique_ptr<CDirSpec> start = Folder();
        return COpenFileDialog::DoOpenDialogSomeFileTypes(fApp.get(), "Open", fKinds, &fKind,
                                                          &fFile, start.get(), nullptr);
    }

    CUserFileTypeList fKinds;
    std::unique_ptr<CFileType> fKind;
    std::unique_ptr<CFileSpec> fFile;
};

TEST_F(FileListTest, TheSelectionMovedByKeysStaysInView)
{
    // The values of -1 cannot come from a working list, so a check that did not run shows up as a
    // failure.
    int shown = 0, top = -1, barValue = -1, barMaximum = -1;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            shown = dialog.GetListView()->CountVisibleRows();
            // Nothing is selected at first, so the first press selects row 0 and the fifteenth row
            // 14.
            for (int i = 0; i < 15; ++i)
                Key(kDownUsage);
            // The check takes a step of its own, after the last Down and before the Return that
            // closes the dialog.
            At(
                [&]
                {
                    top = dialog.GetListView()->GetTopRow();
                    const NSPlatform::CControl* bar =
                        dialog.GetListView()->GetScrollBar()->GetNativeControl();
                    barValue = bar->Value();
                    barMaximum = bar->Maximum();
                });
            Key(kReturnUsage);
        });

    ASSERT_TRUE(Open());

    EXPECT_EQ(shown, 10);
    // Row 14 has to be the last of 10 visible rows, so the top row is 15 - 10 = 5. The bar's value
    // follows the top row, and its maximum is 25 - 10 = 15, the top row at which the last file is
    // in view.
    EXPECT_EQ(top, 15 - shown);
    EXPECT_EQ(barValue, top);
    EXPECT_EQ(barMaximum, 25 - shown);
    EXPECT_EQ(fFile->GetSpec().Path(), Path("file14.vxp"));
}

TEST_F(FileListTest, TheScrollBarAndTheWheelScrollTheRows)
{
    std::vector<int> tops;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            CFileListView* list = dialog.GetListView();
            // `list` is captured by value because the check runs from idle, after this script has
            // returned and its locals are gone; `tops` belongs to the test and outlives the
            // dialog.
            auto record = [&tops, list] { tops.push_back(list->GetTopRow()); };
            const NSPlatform::CScrollBarGeometry geometry =
                static_cast<NSPlatform::CScrollBarControl*>(
                    list->GetScrollBar()->GetNativeControl())
                    ->Geometry();
            // A page down, then one row down by the arrow.
            const NSPlatform::SPixelRect page = geometry.Track();
            // Just above the lower end of the track, which is clear of the thumb while the list
            // stands at its top, so the press counts as a page down.
            ClickLocal(dialog, (page.left + page.right) / 2, page.bottom - 3);
            At(record);
            const NSPlatform::SPixelRect arrow = geometry.DownArrow();
            ClickLocal(dialog, (arrow.left + arrow.right) / 2, (arrow.top + arrow.bottom) / 2);
            At(record);
            // A notch of the wheel towards the user: three rows down.
            NSPlatform::SInputEvent wheel;
            wheel.type = NSPlatform::SInputEvent::EType::kWheel;
            wheel.wheelDelta = -120;
            const NSPlatform::SRect client = dialog.GetNative()->ClientBounds();
            const CLocalRect r = list->GetRect();
            // SPoint takes the vertical coordinate first. The point lies 20 pixels inside the
            // list, so the wheel turns over its rows.
            wheel.position =
                NSPlatform::SPoint{static_cast<std::int16_t>(client.top + r.fTop + 20),
                                   static_cast<std::int16_t>(client.left + r.fLeft + 20)};
            Input(wheel, Next());
            At(record);
            // The first row shown is clicked: it is the row under the mouse.
            ClickRow(dialog, 0, 2);
        });

    ASSERT_TRUE(Open());

    // A page moves by 9 of the 10 visible rows, so one row stays in view as a landmark; the arrow
    // adds 1 to make 10, and the notch adds 3 to make 13.
    EXPECT_EQ(tops, (std::vector<int>{9, 10, 13}));
    // The double-click both selects and confirms, so no Return is needed. Its place was worked out
    // before any scrolling, but by the time it arrives the first visible row is file 13.
    EXPECT_EQ(fFile->GetSpec().Path(), Path("file13.vxp"));
}

TEST_F(FileListTest, APictureOfASaveDialogShowsTheSelectedRowAndTheKindPopup)
{
    const std::string picture = std::string(NSTestSupport::BinaryDir()) + "/file-dialog-save.png";
    NSPlatform::SColor selected, plain, canvasPixel;
    bool popupDrawn = false;
    WhenShown(
        [&](CFileDialogWindow& dialog)
        {
            // Selects row 1 and leaves row 2 plain, so the two can be compared in one picture.
            ClickRow(dialog, 1);
            At(
                [&]
                {
                    // Painted at once, so that the surface shows the selection before its pixels
                    // are read.
                    dialog.ForcePaint();
                    const NSPlatform::CSurface& surface = dialog.GetNative()->Surface();
                    // Written before the canvas draws its red square, which therefore does not
                    // appear in the picture.
                    NSPlatform::CPngWriter::Write(surface, picture);
                    const CLocalRect row1 = dialog.GetListView()->GetRowRect(1);
                    const CLocalRect row2 = dialog.GetListView()->GetRowRect(2);
                    // Near the right end and the top of the row, away from the name, so that the
                    // pixel shows the row's background and not its text.
                    selected = surface.GetPixel(row1.fRight - 20, row1.fTop + 2);
                    plain = surface.GetPixel(row2.fRight - 20, row2.fTop + 2);
                    const CLocalRect custom = dialog.GetCustomRect();
                    // The corner of the custom area gives the background colour; a pixel in the
                    // popup's part of the area that differs from it counts as drawn.
                    const NSPlatform::SColor back =
                        surface.GetPixel(custom.fLeft + 1, custom.fTop + 1);
                    // The outer loop stops after the first column with a differing pixel.
                    for (int x = custom.fLeft + 210; x < custom.fRight && !popupDrawn; ++x)
                        for (int y = custom.fTop + 9; y < custom.fTop + 30; ++y)
                            popupDrawn |= !(surface.GetPixel(x, y) == back);
                    // A preview canvas draws straight into the dialog.
                    CNavCanvas canvas(&dialog);
                    EXPECT_EQ(canvas.GetDestBitmap(), nullptr);
                    EXPECT_EQ(canvas.GetBitDepth(), 0);
                    // The point (3, 3) read below lies inside this square. `surface` is a
                    // reference to the window's own pixels, so it shows the drawing without
                    // another paint.
                    const CLocalRect spot(2, 2, 6, 6);
                    canvas.DrawRect(&spot, CRGBColor(0xFFFF, 0, 0));
                    canvasPixel = surface.GetPixel(3, 3);
                });
            Key(kEscapeUsage);
        });
    CUserFileTypeList kinds;
    kinds.AddFileType(&kPatchKind);
    kinds.AddFileType(&kPerformanceKind);
    const std::unique_ptr<CDirSpec> start = Folder();

    // Escape cancels the save, hence false; the test is after the pixels gathered on the way.
    EXPECT_FALSE(CSaveFileDialog::DoSaveDialogSomeFileTypes(
        fApp.get(), "Format:", "Song", kinds, kPatchKind, &fFile, &fKind, start.get()));

    EXPECT_EQ(selected, (NSPlatform::SColor{0x3333, 0x6666, 0xCCCC}));
    EXPECT_EQ(plain, (NSPlatform::SColor{0xFFFF, 0xFFFF, 0xFFFF}));
    EXPECT_TRUE(popupDrawn);
    EXPECT_EQ(canvasPixel, (NSPlatform::SColor{0xFFFF, 0, 0}));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

} // namespace
} // namespace NSFileDialogsTest
