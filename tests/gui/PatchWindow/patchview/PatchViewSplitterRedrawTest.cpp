// After every move of the splitter (the F and V keys, its three buttons, a
// drag) the window shows exactly what a window opened afresh on the same
// patch, with the splitter at the same place, shows: both areas with their
// panels and cables, nothing left over from before the move. An area that
// shrank to its scroll bar and grows again is the case that matters most.

#include "tests/gui/PatchWindow/patchview/PatchViewFixture.h"
#include "tests/support/BuildPaths.h"

#include "platform/draw/CPngWriter.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "tests/support/ParamNames.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using namespace NSPatchViewTest;

constexpr unsigned kCableSeed = 5;
// The keys' USB usage ids.
constexpr std::uint16_t kKeyF = 9;
constexpr std::uint16_t kKeyV = 25;

enum class EMove
{
    kKeyF,
    kKeyV,
    kUpButton,
    kDownButton,
    kRestoreButton,
    kDrag,     // to the window-local height in fTo
    kWheelDown // fTo notches over the voice area
};

struct SMove
{
    EMove fMove;
    s16 fTo = 0;
};

struct SSplitterCase
{
    char const* fName;
    // The splitter position the window opens with.
    s16 fStart;
    std::vector<SMove> fMoves;
};

void PrintTo(SSplitterCase const& c, std::ostream* out)
{
    *out << c.fName;
}

// The window's pixels.
struct SPicture
{
    int fRowBytes = 0;
    std::vector<std::uint8_t> fBytes;
};

class PatchViewSplitterRedrawTest : public PatchViewFixture,
                                    public ::testing::WithParamInterface<SSplitterCase>
{
protected:
    // Key down and up of a letter key (USB usage id), as the desktop sends it.
    void Key(std::uint16_t usage, char const* text)
    {
        NSPlatform::SInputEvent key;
        key.type = NSPlatform::SInputEvent::EType::kKey;
        key.key = usage;
        key.text = text;
        key.pressed = true;
        fSystem->Script(key, fClock.Ticks());
        key.pressed = false;
        key.text.clear();
        fSystem->Script(key, fClock.Ticks() + 1);
        Settle();
    }

    static CLocalPoint CentreOf(NSVostrane::CView const& view)
    {
        const CLocalRect r = view.GetRect();
        return CLocalPoint(static_cast<s16>(r.fLeft + r.GetWidth() / 2),
                           static_cast<s16>(r.fTop + r.GetHeight() / 2));
    }

    void Drag(s16 to)
    {
        const CLocalPoint grip(300, static_cast<s16>(SplitterRect().fTop + 5));
        MoveTo(grip);
        Button(true, grip);
        ASSERT_TRUE(fWindow->GetSplitter()->IsDragging());
        // In steps, as a hand moves it.
        const CLocalPoint halfway(300, static_cast<s16>((grip.fY + to) / 2));
        MoveTo(halfway);
        MoveTo(CLocalPoint(300, to));
        Button(false, CLocalPoint(300, to));
    }

    void WheelDown(s16 notches)
    {
        const CLocalRect voice = fHost->Voice(*fWindow).GetRect();
        const CLocalPoint at(static_cast<s16>(voice.fLeft + 20), static_cast<s16>(voice.fTop + 20));
        MoveTo(at);
        NSPlatform::SInputEvent wheel = NSTestSupport::MotionEventAt(*fWindow, at.fX, at.fY);
        wheel.type = NSPlatform::SInputEvent::EType::kWheel;
        wheel.wheelDelta = -CScrollViewEx::kWheelNotch * notches;
        fSystem->Script(wheel);
        Settle();
        ASSERT_GT(fHost->Voice(*fWindow).GetShownY(), 0);
    }

    // Every move but the wheel's moves the splitter.
    void Apply(SMove const& move)
    {
        const s16 before = StoredPosition();
        Move(move);
        if (move.fMove != EMove::kWheelDown)
        {
            EXPECT_NE(StoredPosition(), before);
        }
    }

    void Move(SMove const& move)
    {
        CPatchView::CSplitterView& splitter = *fWindow->GetSplitter();
        switch (move.fMove)
        {
        case EMove::kKeyF:
            Key(kKeyF, "f");
            return;
        case EMove::kKeyV:
            Key(kKeyV, "v");
            return;
        case EMove::kUpButton:
            ClickAt(CentreOf(splitter.GetUpButton()));
            return;
        case EMove::kDownButton:
            ClickAt(CentreOf(splitter.GetDownButton()));
            return;
        case EMove::kRestoreButton:
            ClickAt(CentreOf(splitter.GetRestoreButton()));
            return;
        case EMove::kDrag:
            Drag(move.fTo);
            return;
        case EMove::kWheelDown:
            WheelDown(move.fTo);
            return;
        }
    }

    SPicture Shown()
    {
        Pump(3);
        NSPlatform::CSurface const& surface = fWindow->GetNative()->Surface();
        SPicture picture;
        picture.fRowBytes = surface.RowBytes();
        picture.fBytes.assign(surface.Base(), surface.Base() + std::size_t(surface.RowBytes()) *
                                                                   std::size_t(surface.Height()));
        return picture;
    }

    // The picture as a PNG file in the build folder, for looking.
    void Keep(SPicture const& picture, std::string const& name) const
    {
        NSPlatform::CSurface const& shown = fWindow->GetNative()->Surface();
        NSPlatform::CSurface surface(shown.Width(), shown.Height(), 32);
        if (surface.RowBytes() != picture.fRowBytes ||
            std::size_t(surface.RowBytes()) * std::size_t(surface.Height()) !=
                picture.fBytes.size())
            return;
        std::copy(picture.fBytes.begin(), picture.fBytes.end(), surface.Base());
        NSPlatform::CPngWriter::Write(surface, std::string(NSTestSupport::BinaryDir()) + "/" +
                                                   name + ".png");
    }

    // The differing pixels and where the first lies, as "n pixels from x,y".
    static std::string Difference(SPicture const& a, SPicture const& b)
    {
        if (a.fBytes.size() != b.fBytes.size() || a.fRowBytes != b.fRowBytes)
            return "pictures of different sizes";
        std::size_t count = 0;
        std::string first;
        for (std::size_t i = 0; i < a.fBytes.size(); i += 4)
        {
            bool same = true;
            // Red, green and blue after the spare byte.
            for (std::size_t k = 1; k < 4; ++k)
                same = same && a.fBytes[i + k] == b.fBytes[i + k];
            if (same)
                continue;
            if (count++ == 0)
                first = std::to_string(int(i) % a.fRowBytes / 4) + "," +
                        std::to_string(int(i) / a.fRowBytes);
        }
        return count == 0 ? std::string() : std::to_string(count) + " pixels from " + first;
    }
};

TEST_P(PatchViewSplitterRedrawTest, TheWindowShowsWhatAFreshWindowAtThatPlaceShows)
{
    SSplitterCase const& c = GetParam();
    // Curved cables sag by a seed each canvas draws from rand(): both
    // windows draw the same seeds.
    std::srand(kCableSeed);
    OpenFixture();
    RequestPosition(c.fStart);
    Pump(2);
    for (SMove const& move : c.fMoves)
        Apply(move);
    // Away from the splitter, so that nothing shows a hover.
    MoveTo(CLocalPoint(590, 20));
    const s16 position = StoredPosition();
    const CLocalRect splitter = SplitterRect();
    const SPicture moved = Shown();

    fWindow->MarkForClosing();
    NSVostrane::CABCWindow::CloseAllMarkedForClosing();
    ASSERT_FALSE(fPatch->HasPatchView());
    std::srand(kCableSeed);
    fWindow = &fHost->OpenAtClient(*fPatch, kClient);
    MoveTo(CLocalPoint(590, 20));
    ASSERT_EQ(StoredPosition(), position);
    ASSERT_EQ(Text(SplitterRect()), Text(splitter));
    const SPicture fresh = Shown();

    const std::string difference = Difference(moved, fresh);
    EXPECT_EQ(difference, "");
    if (!difference.empty())
    {
        const std::string name = "splitter-" + NSTestSupport::TestNameOf(c.fName);
        Keep(moved, name + "-moved");
        Keep(fresh, name + "-fresh");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PatchViewSplitterRedrawTest,
    ::testing::Values(
        SSplitterCase{"F", 260, {{EMove::kKeyF}}}, SSplitterCase{"V", 260, {{EMove::kKeyV}}},
        SSplitterCase{"F then V", 260, {{EMove::kKeyF}, {EMove::kKeyV}}},
        SSplitterCase{"F then V then V", 260, {{EMove::kKeyF}, {EMove::kKeyV}, {EMove::kKeyV}}},
        SSplitterCase{"F then F", 260, {{EMove::kKeyF}, {EMove::kKeyF}}},
        SSplitterCase{"V then F", 260, {{EMove::kKeyV}, {EMove::kKeyF}}},
        SSplitterCase{"up button", 260, {{EMove::kUpButton}}},
        SSplitterCase{"down button", 260, {{EMove::kDownButton}}},
        SSplitterCase{"up then restore button", 260, {{EMove::kUpButton}, {EMove::kRestoreButton}}},
        SSplitterCase{"up then down button", 260, {{EMove::kUpButton}, {EMove::kDownButton}}},
        SSplitterCase{
            "down then restore button", 260, {{EMove::kDownButton}, {EMove::kRestoreButton}}},
        SSplitterCase{"drag up", 260, {{EMove::kDrag, 120}}},
        SSplitterCase{"drag down", 260, {{EMove::kDrag, 500}}},
        SSplitterCase{"drag from the FX edge down", 260, {{EMove::kKeyF}, {EMove::kDrag, 400}}},
        SSplitterCase{"drag from the voice edge up", 260, {{EMove::kKeyV}, {EMove::kDrag, 150}}},
        // Scrolled, then grown past its content: the content comes back to
        // the top as a window opened there shows it.
        SSplitterCase{"scrolled then F then V",
                      100,
                      {{EMove::kWheelDown, 5}, {EMove::kKeyF}, {EMove::kKeyV}}}),
    NSTestSupport::SPrintedWordsName());

} // namespace
