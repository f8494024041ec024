// fwdemo_probe FWDEMO [CONTROLS_PNG]: starts the framework demonstration on
// the current display, waits (bounded polling) until its document window
// shows its views, checks their pixels, sends SIGTERM and expects a clean
// exit. With CONTROLS_PNG (fwdemo started with FWDEMO_SHOW_CONTROLS set) it
// also waits until the modal controls dialog is drawn, checks it, and keeps
// its screenshot in that PNG file; the dialog ends on the quit request, then
// the program. Exit status 0 on success; every failure says what it missed.

#include "tests/support/probe/CProbeWindow.h"
#include "tests/support/probe/CProbedProgram.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr auto kStartTimeout = std::chrono::seconds(30);
constexpr const char* kTitle = "Framework Demo";
constexpr const char* kControlsTitle = "Controls";

struct SRGB
{
    int r;
    int g;
    int b;
};

bool NearWithin(SRGB a, SRGB b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

bool Near(SRGB a, SRGB b)
{
    return NearWithin(a, b, 2);
}

class CShot
{
public:
    CShot(Display* display, Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) ||
            attributes.map_state != IsViewable)
            return;
        fImage = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                           ZPixmap);
    }
    ~CShot()
    {
        if (fImage != nullptr)
            XDestroyImage(fImage);
    }
    CShot(const CShot&) = delete;
    CShot& operator=(const CShot&) = delete;

    bool IsValid() const { return fImage != nullptr; }
    int Width() const { return fImage->width; }
    int Height() const { return fImage->height; }
    SRGB At(int x, int y) const
    {
        const unsigned long p = XGetPixel(fImage, x, y);
        return SRGB{int((p & fImage->red_mask) >> Shift(fImage->red_mask)),
                    int((p & fImage->green_mask) >> Shift(fImage->green_mask)),
                    int((p & fImage->blue_mask) >> Shift(fImage->blue_mask))};
    }

    // The shot as an 8-bit RGB PNG; false when the file cannot be written.
    bool WritePng(const char* path) const
    {
        std::vector<png_byte> rgb(std::size_t(Width()) * std::size_t(Height()) * 3);
        std::size_t at = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
            {
                const SRGB c = At(x, y);
                rgb[at++] = png_byte(c.r);
                rgb[at++] = png_byte(c.g);
                rgb[at++] = png_byte(c.b);
            }
        FILE* file = std::fopen(path, "wb");
        if (file == nullptr)
            return false;
        const bool written = WritePngRows(file, Width(), Height(), rgb);
        return std::fclose(file) == 0 && written;
    }

private:
    // libpng reports failures by a jump back here: nothing that lives across
    // the jump is changed after it.
    static bool WritePngRows(FILE* file, int width, int height, const std::vector<png_byte>& rgb)
    {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        if (png == nullptr)
            return false;
        png_infop info = png_create_info_struct(png);
        if (info == nullptr || setjmp(png_jmpbuf(png)) != 0)
        {
            png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
            return false;
        }
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, &rgb[std::size_t(y) * std::size_t(width) * 3]);
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        return true;
    }

    static int Shift(unsigned long mask)
    {
        int s = 0;
        while (mask != 0 && (mask & 1) == 0)
        {
            mask >>= 1;
            ++s;
        }
        return s;
    }

    XImage* fImage = nullptr;
};

// The menu bar strip at the top of the demonstration window, its main
// window: the views lie below it.
constexpr int kBarHeight = 22;

// The views of the demonstration window, at the places its layout gives,
// below the menu bar.
std::string CheckViews(const CShot& shot)
{
    if (shot.Width() < 360 || shot.Height() < kBarHeight + 240)
        return "window smaller than its layout";
    const SRGB metal{0xDE, 0xDE, 0xDE};
    const SRGB white{0xFF, 0xFF, 0xFF};
    const SRGB canvas{0x20, 0x80, 0x40};
    const SRGB red{0xFF, 0x00, 0x00};
    // A point of the layout, in the window.
    const auto at = [&shot](int x, int y) { return shot.At(x, kBarHeight + y); };
    if (!Near(at(5, 5), metal) || !Near(at(350, 230), metal))
        return "group background not drawn";
    if (!Near(at(24, 23), white))
        return "text box not drawn";
    int ink = 0;
    for (int y = 21; y < 43; ++y)
        for (int x = 22; x < 200; ++x)
            if (at(x, y).r < 0x80 && at(x, y).g < 0x80 && at(x, y).b < 0x80)
                ++ink;
    if (ink < 20)
        return "text not drawn";
    if (!Near(at(60, 100), canvas) || !Near(at(300, 200), canvas))
        return "canvas not drawn";
    if (!Near(at(180, 80), red) || !Near(at(50, 140), red))
        return "canvas lines not drawn";
    if (!Near(at(21, 61), white))
        return "canvas frame not drawn";
    return {};
}

// The controls dialog: ink or colour where the layout puts each kind of
// control.
std::string CheckControls(const CShot& shot)
{
    if (shot.Width() < 420 || shot.Height() < 740)
        return "controls dialog smaller than its layout";
    // Dark ink (text, frames, arrows) in a rectangle of the layout.
    const auto ink = [&shot](int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (shot.At(x, y).r < 0x60 && shot.At(x, y).g < 0x60 && shot.At(x, y).b < 0x60)
                    ++count;
        return count;
    };
    // Pixels unlike the dialog's background, which the top-left corner shows.
    const SRGB background = shot.At(2, 2);
    const auto painted = [&shot, background](int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (!NearWithin(shot.At(x, y), background, 8))
                    ++count;
        return count;
    };
    if (ink(324, 704, 404, 724) < 10 || ink(234, 704, 314, 724) < 10)
        return "push buttons not drawn";
    if (ink(16, 12, 300, 28) < 20)
        return "heading text not drawn";
    if (ink(28, 56, 184, 122) < 30)
        return "check box and radio buttons not drawn";
    if (ink(224, 58, 392, 78) < 10)
        return "pop-up button not drawn";
    // 40 % done: the bar's filled start differs from its empty end.
    if (Near(shot.At(236, 94), shot.At(380, 94)))
        return "determinate progress bar not drawn";
    if (painted(224, 110, 392, 122) < 200)
        return "indeterminate progress bar not drawn";
    // The text fields: white fields with text.
    if (!Near(shot.At(185, 174), SRGB{0xFF, 0xFF, 0xFF}) || ink(30, 168, 194, 180) < 10)
        return "single-line edit text not drawn";
    if (!Near(shot.At(185, 200), SRGB{0xFF, 0xFF, 0xFF}) || ink(30, 194, 194, 206) < 10)
        return "second text field not drawn";
    if (painted(212, 166, 370, 182) < 300 || ink(212, 166, 370, 182) < 4)
        return "scroll bar not drawn";
    if (ink(380, 163, 393, 185) < 4)
        return "little arrows not drawn";
    // The toolbar strip: the shadow grey with two buttons on it.
    if (!NearWithin(shot.At(398, 350), SRGB{0xAA, 0xAA, 0xAA}, 4) || ink(19, 338, 160, 362) < 20)
        return "toolbar strip not drawn";
    // The list box: titles, white rows with text, and its scroll bar.
    if (ink(22, 376, 380, 392) < 10)
        return "list box titles not drawn";
    const auto white = [&shot](int left, int top, int right, int bottom)
    {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                count += Near(shot.At(x, y), SRGB{0xFF, 0xFF, 0xFF}) ? 1 : 0;
        return count;
    };
    if (white(22, 400, 380, 540) < 20000 || ink(22, 400, 380, 540) < 100)
        return "list box rows not drawn";
    if (painted(388, 410, 400, 540) < 200)
        return "list box scroll bar not drawn";
    // The terminal view: lines of text, and its scroll bar.
    if (ink(22, 558, 385, 688) < 200)
        return "terminal view not drawn";
    if (painted(389, 556, 404, 690) < 300)
        return "terminal scroll bar not drawn";
    // The stop icon is mostly red.
    int red = 0;
    for (int y = 282; y < 314; ++y)
        for (int x = 16; x < 48; ++x)
            if (shot.At(x, y).r > 0xA0 && shot.At(x, y).g < 0x60 && shot.At(x, y).b < 0x60)
                ++red;
    if (red < 200)
        return "icon not drawn";
    // The bitmap's ring, as the demonstration's image has it.
    if (!NearWithin(shot.At(104, 302), SRGB{0xE0, 0x90, 0x20}, 24))
        return "bitmap not drawn";
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3)
    {
        std::fprintf(stderr, "usage: fwdemo_probe FWDEMO [CONTROLS_PNG]\n");
        return 2;
    }
    const char* controlsPng = argc == 3 ? argv[2] : nullptr;
    CProbedProgram program("fwdemo_probe", "fwdemo");
    Display* display = CProbeWindow::OpenDisplay();
    if (display == nullptr)
        return program.Fail("no display");
    if (!program.Start(argv[1]))
        return 1;

    std::string problem = "window not found";
    const auto polled = program.PollWhileRunning(
        kStartTimeout,
        [&](CProbedProgram::Clock::time_point)
        {
            if (const Window window = CProbeWindow::FindByTitle(display, kTitle))
            {
                const CShot shot(display, window);
                problem = shot.IsValid() ? CheckViews(shot) : "window not viewable";
            }
            if (problem.empty() && controlsPng != nullptr)
            {
                problem = "controls dialog not found";
                if (const Window window = CProbeWindow::FindByTitle(display, kControlsTitle))
                {
                    const CShot shot(display, window);
                    problem = shot.IsValid() ? CheckControls(shot) : "controls dialog not viewable";
                    if (problem.empty() && !shot.WritePng(controlsPng))
                        problem = std::string("cannot write ") + controlsPng;
                }
            }
            return problem.empty();
        });
    XCloseDisplay(display);
    if (polled == CProbedProgram::EPoll::kEnded)
        return program.Fail("fwdemo ended before it was checked");
    return program.Finish(problem, "views drawn, clean end on SIGTERM");
}
