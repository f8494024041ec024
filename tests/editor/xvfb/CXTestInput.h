#pragma once

#include <X11/Xlib.h>

#include <initializer_list>
#include <string>

// Real input for another program on the current X display, made by the
// XTest extension: the X server takes these events as it takes a device's,
// so the program sees exactly what a user's hand would give it. Absolute
// motion puts the pointer at a point (as a tablet or a virtual machine's
// pointer does); relative motion moves it by steps (as a mouse does). Every
// call is flushed and synchronised before it returns. The display is the
// caller's and stays open.
class CXTestInput
{
public:
    explicit CXTestInput(Display* display) : fDisplay(display) {}

    // Whether the display has the XTest extension.
    static bool IsAvailable(Display* display);

    void MoveTo(int x, int y);
    void MoveBy(int dx, int dy);
    // Button 1 is the left button, 3 the right one.
    void Press(unsigned button);
    void Release(unsigned button);
    // The key `sym` typed while the modifier keys are held.
    void Chord(KeySym sym, std::initializer_list<KeySym> modifiers = {});
    // Letters, digits and blanks typed one by one (shift for capitals).
    void Type(const std::string& text);

    // Where the pointer is now (root coordinates).
    void Pointer(int& x, int& y) const;

private:
    void Key(KeySym sym, bool down);

    Display* fDisplay;
};
