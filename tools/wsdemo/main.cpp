// wsdemo [--check]: tries the window system by hand. Opens a document window
// and a floating palette, draws into them through the platform drawing
// services and echoes every event record on standard output; the last one is
// also shown in the document window. Keys: C copies the last event's text to
// the clipboard, V shows the clipboard, R switches relative motion on and
// off, Q (with Ctrl) or the close box quits; SIGINT and SIGTERM quit too.
//
// --check: opens both windows, draws them and runs the event loop until both
// have been shown and drawn (at most 5 s); exits 0 when they were, 2 when
// not. Without a display the tool says so on standard error and exits 1.

#include "platform/clock/CClock.h"
#include "platform/draw/CFontTable.h"
#include "platform/draw/CMacRoman.h"
#include "platform/draw/CPort.h"
#include "platform/draw/CRaster.h"
#include "platform/draw/CText.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/CQuitSignal.h"
#include "platform/window/XWindowSystemError.h"
#include "platform/window/sdl/CSdlWindowSystem.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

using namespace NSPlatform;

namespace
{
// Runs a two-window event loop in which each record is turned into a line of text, printed, and
// painted into a status strip of the document window. Run owns the window system and the loop,
// while CDemo owns the windows and decides, through the result of Handle, whether the loop goes
// on. Update records take a separate path: they repaint a window and set its drawn flag, which the
// check mode polls. Text stays in Mac Roman inside the program and is converted to UTF-8 just for
// standard output.
const char* KindName(EEventKind kind)
{
    switch (kind)
    {
    case EEventKind::kNull:
        return "null";
    case EEventKind::kMouseDown:
        return "mouse-down";
    case EEventKind::kMouseUp:
        return "mouse-up";
    case EEventKind::kKeyDown:
        return "key-down";
    case EEventKind::kKeyUp:
        return "key-up";
    case EEventKind::kAutoKey:
        return "auto-key";
    case EEventKind::kUpdate:
        return "update";
    case EEventKind::kDisk:
        return "disk";
    case EEventKind::kActivate:
        return "activate";
    case EEventKind::kMouseWheel:
        return "wheel";
    case EEventKind::kMouseDrag:
        return "drag";
    case EEventKind::kWindowChanged:
        return "window";
    case EEventKind::kOperatingSystem:
        return "suspend/resume";
    case EEventKind::kHighLevel:
        return "high-level";
    }
    // Reached for a value outside the listed kinds. With no default label, a compiler that warns
    // about unhandled enumerators can point out a newly added one.
    return "?";
}

// Supplies the word that Describe appends to a window-changed record; a value outside the
// enumeration gives "?".
const char* ChangeName(EWindowChange change)
{
    switch (change)
    {
    case EWindowChange::kNone:
        return "none";
    case EWindowChange::kMoved:
        return "moved";
    case EWindowChange::kResized:
        return "resized";
    case EWindowChange::kCloseBox:
        return "close box";
    case EWindowChange::kFramed:
        return "framed";
    }
    return "?";
}

// One line of Mac Roman text describing a record.
std::string Describe(const SEventRecord& r, const char* windowName)
{
    // Builds a common prefix first, then adds what the kind needs. A key-down might read "1200
    // key-down mods=0100 at 40,25 document code=12 char=113 'q'", with the position given as
    // horizontal, vertical.
    char line[200];
    int n =
        std::snprintf(line, sizeof line, "%u %s mods=%04X at %d,%d %s", unsigned(r.when),
                      KindName(r.what), unsigned(r.modifiers), r.where.h, r.where.v, windowName);
    std::string text(line, std::size_t(n));
    switch (r.what)
    {
    case EEventKind::kKeyDown:
    case EEventKind::kKeyUp:
    case EEventKind::kAutoKey:
    {
        // The buffer can be reused here because the prefix has already been copied into text.
        n = std::snprintf(line, sizeof line, " code=%u char=%u", unsigned(r.KeyCode()),
                          unsigned(r.Character()));
        text.append(line, std::size_t(n));
        // Control characters and delete are shown by number only: Return gives char=13 with no
        // quoted form. Codes from 0x80 up are kept, as they are Mac Roman characters.
        if (r.Character() >= 0x20 && r.Character() != 0x7F)
            text += std::string(" '") + char(r.Character()) + "'";
        break;
    }
    case EEventKind::kMouseWheel:
        n = std::snprintf(line, sizeof line, " delta=%d", int(r.wheelDelta));
        text.append(line, std::size_t(n));
        break;
    case EEventKind::kMouseDrag:
        n = std::snprintf(line, sizeof line, " motion=%d,%d", r.motion.h, r.motion.v);
        text.append(line, std::size_t(n));
        break;
    case EEventKind::kWindowChanged:
        text += std::string(" ") + ChangeName(r.windowChange);
        break;
    case EEventKind::kActivate:
        text += (r.modifiers & kActiveFlag) ? " on" : " off";
        break;
    case EEventKind::kOperatingSystem:
        text += r.message == kResumeMessage ? " resume" : " suspend";
        break;
    case EEventKind::kNull:
    case EEventKind::kMouseDown:
    case EEventKind::kMouseUp:
    case EEventKind::kUpdate:
    case EEventKind::kDisk:
    case EEventKind::kHighLevel:
        break;
    }
    return text;
}

// Owns both windows and the texts on display. It keeps a reference to the window system, which
// must therefore outlive it.
class CDemo
{
public:
    explicit CDemo(CSdlWindowSystem& system) : fSystem(system)
    {
        SWindowSpec spec;
        // The space after \xD0 matters: a hex escape takes every hex digit that follows, so
        // "\xD0document" would swallow the d.
        spec.title = "Window system demo \xD0 document"; // en dash
        spec.resizable = true;
        // SRect is ordered top, left, bottom, right, so the document is 480 wide and 300 high. The
        // palette below starts 40 to the right of it and is 200 by 160.
        spec.bounds = SRect{80, 80, 380, 560};
        fDocument = fSystem.NewWindow(spec);
        fDocument->SetSizeLimits(200, 120, 1200, 900);
        // The same spec is reused, so each field that differs for the palette has to be set again
        // before the second NewWindow.
        spec.kind = EWindowKind::kFloating;
        spec.title = "Palette";
        spec.resizable = false;
        spec.bounds = SRect{80, 600, 240, 800};
        fPalette = fSystem.NewWindow(spec);
        fDocument->Show();
        fPalette->Show();
        fSystem.SelectWindow(fDocument.get());
    }

    // Handles one record; false when the demo is to end.
    bool Handle(const SEventRecord& r)
    {
        const char* name = r.window == fDocument.get()  ? "document"
                           : r.window == fPalette.get() ? "palette"
                                                        : "-";
        // Updates are neither echoed nor stored, so a repaint leaves the last real event in the
        // status strip.
        if (r.what != EEventKind::kUpdate)
        {
            fLast = Describe(r, name);
            std::printf("%s\n", CMacRoman::ToUtf8(fLast).c_str());
            // Flushed per event so that lines appear at once even when the output goes to a pipe.
            std::fflush(stdout);
        }
        switch (r.what)
        {
        case EEventKind::kUpdate:
        {
            r.window->BeginUpdate();
            Draw(*r.window);
            // 32767 is the largest 16-bit coordinate, so the rectangle covers the window from its
            // origin whatever its current size.
            r.window->MarkDrawn(SRect{0, 0, 32767, 32767});
            (r.window == fDocument.get() ? fDocumentDrawn : fPaletteDrawn) = true;
            return true;
        }
        case EEventKind::kKeyDown:
            if ((r.modifiers & kCommandKey) && (r.Character() == 'q' || r.Character() == 'Q'))
                return false;
            // fLast already describes this very key press, so the text to copy is fPrevious, the
            // event before it.
            if (r.Character() == 'c')
                fSystem.SetClipboardText(fPrevious);
            // Replaces the text after the echo above, so the clipboard shows in the window and not
            // on standard output.
            if (r.Character() == 'v')
                fLast = "clipboard: " + fSystem.ClipboardText();
            if (r.Character() == 'r')
                fSystem.SetRelativeMotion(!fSystem.IsRelativeMotion());
            break;
        case EEventKind::kMouseDown:
            if (r.window == fPalette.get())
                fSystem.SetStandardCursor(EStandardCursor::kWatch);
            break;
        case EEventKind::kMouseUp:
            fSystem.SetStandardCursor(EStandardCursor::kArrow);
            break;
        case EEventKind::kWindowChanged:
            if (r.windowChange == EWindowChange::kCloseBox && r.window == fDocument.get())
                return false;
            // A new size changes the background, the frame and the width of the status strip, so
            // the whole window has to be repainted.
            if (r.windowChange == EWindowChange::kResized)
                r.window->InvalidateAll();
            break;
        case EEventKind::kHighLevel:
            if (r.highLevelID == kQuitEventID)
                return false;
            break;
        case EEventKind::kNull:
        case EEventKind::kKeyUp:
        case EEventKind::kAutoKey:
        case EEventKind::kActivate:
        case EEventKind::kMouseWheel:
        case EEventKind::kMouseDrag:
        case EEventKind::kOperatingSystem:
        case EEventKind::kDisk:
            break;
        }
        // Must come after the switch, because C needs the older value there. Update records return
        // earlier and so leave fPrevious alone.
        fPrevious = fLast;
        DrawStatus();
        return true;
    }

    // The check mode's success condition. The two flags are set by Handle on a window's first
    // update and stay set.
    bool BothDrawn() const
    {
        return fDocument->IsShown() && fPalette->IsShown() && fDocumentDrawn && fPaletteDrawn;
    }

private:
    void Text(CPort& port, int x, int y, int size, const std::string& text)
    {
        port.SetFont(CFontTable::NumberForName("Geneva"));
        port.SetTextSize(size);
        CText::Draw(port, x, y, text);
    }

    // Paints a whole window from the background up. Drawing uses the port's current colour, so
    // each SetForeColor holds for the calls after it until the next one.
    void Draw(CNativeWindow& w)
    {
        CSurface& s = w.Surface();
        CPort port(&s);
        const bool document = &w == fDocument.get();
        port.SetForeColor(document ? SColor::FromBytes(0xEE, 0xEE, 0xEE)
                                   : SColor::FromBytes(0xDD, 0xE4, 0xF0));
        CRaster::FillRect(port, s.Bounds());
        port.SetForeColor(SColor::FromBytes(0x33, 0x33, 0x33));
        CRaster::FrameRect(port, s.Bounds().Inset(4));
        if (document)
        {
            Text(port, 16, 32, 14, "Q5 window system \xD0 events below");
            port.SetForeColor(SColor::FromBytes(0xCC, 0x22, 0x22));
            CRaster::FillRect(port, SPixelRect{16, 48, 96, 88});
            port.SetForeColor(SColor::FromBytes(0x22, 0x88, 0x22));
            CRaster::Line(port, 110, 88, 250, 48);
        }
        else
        {
            port.SetForeColor(SColor::FromBytes(0x22, 0x44, 0xAA));
            Text(port, 12, 24, 11, "Palette");
            for (int i = 0; i < 4; ++i)
                CRaster::FillRect(port, SPixelRect{12 + 44 * i, 40, 48 + 44 * i, 76});
        }
        // The background fill has just covered the status strip, so it is drawn again last.
        if (document)
            DrawStatus();
    }

    // Runs both inside a full repaint and directly after an event, so it makes its own port and
    // marks just its strip as drawn.
    void DrawStatus()
    {
        CSurface& s = fDocument->Surface();
        // SPixelRect is ordered left, top, right, bottom, unlike SRect, hence the reordering at
        // the end. A surface 480 wide gives a strip from 16 to 464; one of 32 or less leaves no
        // width.
        const SPixelRect box{16, 100, s.Width() - 16, 130};
        if (box.IsEmpty())
            return;
        CPort port(&s);
        port.SetForeColor(SColor::FromBytes(0xFF, 0xFF, 0xFF));
        CRaster::FillRect(port, box);
        // Event lines can be longer than the strip; the clip keeps them from running over the
        // frame.
        port.SetClipRect(box);
        port.SetForeColor(SColor::FromBytes(0, 0, 0));
        Text(port, box.left + 4, box.top + 20, 11, fLast);
        fDocument->MarkDrawn(SRect{std::int16_t(box.top), std::int16_t(box.left),
                                   std::int16_t(box.bottom), std::int16_t(box.right)});
    }

    CSdlWindowSystem& fSystem;
    std::unique_ptr<CNativeWindow> fDocument;
    std::unique_ptr<CNativeWindow> fPalette;
    std::string fLast = "(no event yet)";
    // Trails fLast by one handled event, for the C key.
    std::string fPrevious;
    bool fDocumentDrawn = false;
    bool fPaletteDrawn = false;
};

int Run(bool check)
{
    CQuitSignal::Install();
    CSdlWindowSystem system(CClock::Current());
    CWindowSystem::Install(&system);
    int result = 0;
    {
        CDemo demo(system);
        // Taken after the windows are created, so the 5 seconds cover just the event loop.
        const std::uint64_t end = system.Clock().Milliseconds() + 5000;
        for (;;)
        {
            // Tested before the deadline, so windows completed by the final event still count as a
            // success.
            if (check && demo.BothDrawn())
            {
                std::printf("wsdemo: both windows open and drawn\n");
                break;
            }
            if (check && system.Clock().Milliseconds() >= end)
            {
                std::fprintf(stderr, "wsdemo: the windows were not shown and drawn in time\n");
                result = 2;
                break;
            }
            SEventRecord r;
            // Handle runs only when a record was delivered; otherwise the loop returns to the two
            // checks above.
            if (system.WaitNextEvent(kEveryEventMask, 3, r) && !demo.Handle(r))
                break;
        }
    }
    // The inner scope has already destroyed the demo and its windows. The installed pointer is
    // cleared before system, a local, goes away on return.
    CWindowSystem::Install(nullptr);
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    try
    {
        return Run(check);
    }
    catch (const XWindowSystemError& e)
    {
        std::fprintf(stderr, "wsdemo: %s\n", e.what());
        return 1;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "wsdemo: %s\n", e.what());
        return 1;
    }
}
