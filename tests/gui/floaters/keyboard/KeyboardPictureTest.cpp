// The keyboard's picture: bitmap 274 of the built resource file holds its
// keys where the floater's key geometry finds them, and the floater draws it
// with the sounding note's marker on its key; kept as floaters-keyboard.png
// in the build folder for looking. Opened at start, its first draw shows the
// whole picture and every button (floaters-keyboard-first.png).

#include "tests/gui/floaters/keyboard/KeyboardFloaterFixture.h"
#include "tests/support/BuildPaths.h"

#include "Vostrane/Core/draw/CABCCanvas.h"
#include "Vostrane/Core/images/CABCBitmap.h"
#include "Vostrane/Core/images/TBitmapID.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

namespace NSKeyboardFloaterTest
{
namespace
{

using TRgb = std::array<u8, 3>;
constexpr TRgb kWhite{0xFF, 0xFF, 0xFF};
constexpr TRgb kBlack{0x00, 0x00, 0x00};

class KeyboardPictureTest : public KeyboardFloaterFixture
{
protected:
    static TRgb Rgb(NSPlatform::SColor c) { return {c.RedByte(), c.GreenByte(), c.BlueByte()}; }

    static TRgb Pixel(CKeyboardFloater& floater, int x, int y)
    {
        return Rgb(floater.GetNative()->Surface().GetPixel(x, y));
    }
};

TEST_F(KeyboardPictureTest, ThePicturesKeysLieWhereTheFloaterFindsThem)
{
    NSVostrane::CABCBitmap* picture =
        NSVostrane::CABCCanvas::GetCachedBitmap(NSVostrane::TBitmapID(CKeyboardBmp::kBitmapID, 1));
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetWidth(), CKeyboardBmp::kWidth);
    ASSERT_EQ(picture->GetHeight(), CKeyboardBmp::kHeight);
    for (int y = 0; y < CKeyboardBmp::kHeight; ++y)
        for (int x = 0; x < CKeyboardBmp::kWidth; ++x)
        {
            const u8* p = picture->GetPixelPtr() + std::size_t(y) * picture->GetRowBytes() + 4 * x;
            const TRgb rgb{p[1], p[2], p[3]};
            const u8 note = CKeyboardBmp::GetNoteAt(x, y);
            // A black key is black throughout; a white key is white but
            // for its grey edges; where no key lies neither.
            if (note == CKeyboardBmp::kNoNote)
                ASSERT_TRUE(rgb != kWhite && rgb != kBlack) << x << ", " << y;
            else if (CKeyboardBmp::kNoteIsBlack[note % 12])
                ASSERT_EQ(rgb, kBlack) << x << ", " << y;
            else
                ASSERT_NE(rgb, kBlack) << x << ", " << y;
        }
    // Under every marker the key shows its own colour: the marker is seen.
    for (int note = 0; note < CKeyboardBmp::kNoNote; ++note)
    {
        const NSVostrane::CLocalRect marker = CKeyboardBmp::MarkerRect(static_cast<u8>(note));
        const bool black = CKeyboardBmp::kNoteIsBlack[note % 12];
        for (int y = marker.fTop; y < marker.fBottom; ++y)
            for (int x = marker.fLeft; x < marker.fRight; ++x)
            {
                const u8* p =
                    picture->GetPixelPtr() + std::size_t(y) * picture->GetRowBytes() + 4 * x;
                ASSERT_EQ((TRgb{p[1], p[2], p[3]}), black ? kBlack : kWhite)
                    << "note " << note << " at " << x << ", " << y;
            }
    }
}

TEST_F(KeyboardPictureTest, TheSoundingNoteIsMarkedOnItsKeyAndDrawnToFloatersKeyboardPng)
{
    Connect();
    CKeyboardFloater& floater = OpenKeyboard();
    const NSVostrane::CLocalRect at = floater.Keyboard().GetRect();
    struct SCase
    {
        u8 fNote;
        TRgb fMarker;
    };
    // A black key's marker is white, a white key's black.
    for (SCase const& c : {SCase{61, kWhite}, SCase{64, kBlack}})
    {
        SCOPED_TRACE(int(c.fNote));
        floater.StopNote();
        floater.StartNote(c.fNote);
        fApp->ForceSetup();
        Pump(2);
        ASSERT_EQ(floater.Keyboard().GetShownNote(), c.fNote);
        NSVostrane::CLocalRect marker = CKeyboardBmp::MarkerRect(c.fNote);
        marker.Offset(at.fLeft, at.fTop);
        for (int y = marker.fTop; y < marker.fBottom; ++y)
            for (int x = marker.fLeft; x < marker.fRight; ++x)
                ASSERT_EQ(Pixel(floater, x, y), c.fMarker) << x << ", " << y;
        // Around it the key shows.
        EXPECT_EQ(Pixel(floater, marker.fLeft - 1, marker.fTop),
                  c.fMarker == kWhite ? kBlack : kWhite);
    }
    // The buttons below the picture are drawn, not a blank.
    std::set<TRgb> colours;
    for (int y = 36; y < 50; ++y)
        for (int x = 3; x < 170; ++x)
            colours.insert(Pixel(floater, x, y));
    EXPECT_GT(colours.size(), 2u);

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/floaters-keyboard.png";
    NSPlatform::CPngWriter::Write(floater.GetNative()->Surface(), path);
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(KeyboardPictureTest, OpenedAtStartItsFirstDrawShowsTheWholePictureAndTheModeButtons)
{
    // As the editor's start opens it: from the preferences, at its default
    // place, then one pass of the loop.
    fPrefs->fData.fKeyboardFloater.fOpenOnStart = true;
    TKeyboardToggler::InitFromPreferences();
    ASSERT_NE(TKeyboardToggler::GetFloater(), nullptr);
    CKeyboardFloater& floater = *TKeyboardToggler::GetFloater();
    Pump();
    const NSPlatform::CSurface& shown = floater.GetNative()->Surface();
    NSPlatform::CPngWriter::Write(shown, std::string(NSTestSupport::BinaryDir()) +
                                             "/floaters-keyboard-first.png");

    // Across the whole width the keys show the picture, pixel for pixel.
    NSVostrane::CABCBitmap* picture =
        NSVostrane::CABCCanvas::GetCachedBitmap(NSVostrane::TBitmapID(CKeyboardBmp::kBitmapID, 1));
    ASSERT_NE(picture, nullptr);
    const NSVostrane::CLocalRect at = floater.Keyboard().GetRect();
    ASSERT_LE(at.fLeft, 0);
    ASSERT_GE(at.fRight, shown.Width());
    for (int y = at.fTop; y < at.fBottom; ++y)
        for (int x = 0; x < shown.Width(); ++x)
        {
            const u8* p = picture->GetPixelPtr() +
                          std::size_t(y - at.fTop) * picture->GetRowBytes() + 4 * (x - at.fLeft);
            ASSERT_EQ(Pixel(floater, x, y), (TRgb{p[1], p[2], p[3]})) << x << ", " << y;
        }
    // Every button below the picture is drawn: its frame and its text.
    for (NSVostrane::CView const* button :
         {static_cast<NSVostrane::CView const*>(&floater.OctaveDownButton()),
          static_cast<NSVostrane::CView const*>(&floater.OctaveUpButton()),
          static_cast<NSVostrane::CView const*>(&floater.DroneButton()),
          static_cast<NSVostrane::CView const*>(&floater.RepeatButton())})
    {
        const NSVostrane::CLocalRect r = button->GetRect();
        ASSERT_LE(r.fRight, shown.Width());
        std::set<TRgb> colours;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                colours.insert(Pixel(floater, x, y));
        EXPECT_GT(colours.size(), 2u) << "the button at " << r.fLeft << " is blank";
    }
}

} // namespace
} // namespace NSKeyboardFloaterTest
