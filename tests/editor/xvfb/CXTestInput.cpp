/*
 * Sends pointer, button and key events through XTest, syncing before each public sender returns so
 * the server has processed them. Text goes from Type through Chord to Key, which only queues
 * events; Chord's closing sync covers the whole sequence.
 */
#include "tests/editor/xvfb/CXTestInput.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cctype>

bool CXTestInput::IsAvailable(Display* display)
{
    int event = 0, error = 0, major = 0, minor = 0;
    return XTestQueryExtension(display, &event, &error, &major, &minor) == True;
}

void CXTestInput::MoveTo(int x, int y)
{
    // Screen -1 means the screen the pointer is on now.
    XTestFakeMotionEvent(fDisplay, -1, x, y, CurrentTime);
    XSync(fDisplay, False);
}

void CXTestInput::MoveBy(int dx, int dy)
{
    XTestFakeRelativeMotionEvent(fDisplay, dx, dy, CurrentTime);
    XSync(fDisplay, False);
}

void CXTestInput::Press(unsigned button)
{
    XTestFakeButtonEvent(fDisplay, button, True, CurrentTime);
    XSync(fDisplay, False);
}

void CXTestInput::Release(unsigned button)
{
    XTestFakeButtonEvent(fDisplay, button, False, CurrentTime);
    XSync(fDisplay, False);
}

void CXTestInput::Key(KeySym sym, bool down)
{
    const KeyCode code = XKeysymToKeycode(fDisplay, sym);
    // A keysym that no key of the current keyboard mapping carries is skipped silently.
    if (code == 0)
        return;
    XTestFakeKeyEvent(fDisplay, code, down ? True : False, CurrentTime);
}

void CXTestInput::Chord(KeySym sym, std::initializer_list<KeySym> modifiers)
{
    for (const KeySym m : modifiers)
        Key(m, true);
    Key(sym, true);
    Key(sym, false);
    // Modifiers are released in reverse order; end() is past the last one, hence the decrement
    // before the read.
    for (auto m = modifiers.end(); m != modifiers.begin();)
        Key(*--m, false);
    XSync(fDisplay, False);
}

void CXTestInput::Type(const std::string& text)
{
    for (const char c : text)
    {
        const auto u = static_cast<unsigned char>(c);
        // Latin-1 keysyms equal their character codes, so 'A' becomes Shift with keysym 'a'
        // (0x61).
        if (std::isupper(u))
            Chord(static_cast<KeySym>(std::tolower(u)), {XK_Shift_L});
        else if (c == ' ')
            Chord(XK_space);
        else
            Chord(static_cast<KeySym>(u));
    }
}

void CXTestInput::Pointer(int& x, int& y) const
{
    Window root = 0, child = 0;
    int wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(fDisplay, DefaultRootWindow(fDisplay), &root, &child, &x, &y, &wx, &wy, &mask);
}
