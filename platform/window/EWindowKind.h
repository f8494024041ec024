#pragma once

namespace NSPlatform
{

// How a window sits on the desktop.
//   kDocument: a framed, titled window among the documents.
//   kFloating: a framed palette in a layer above every document window.
//   kModal:    a framed dialog that blocks the documents behind it; while
//              shown, above every other window of the program, floating
//              ones included.
//   kPopup:    no frame, no title; above the documents (splash, pop-ups).
//   kToolbar:  a strip over the top of another window's content (its
//              host, `SWindowSpec::host`): no desktop window of its own, no
//              frame; it moves and stretches with its host and takes the
//              mouse over its area. In the floating layer of the window
//              order, never the front window and never focused.
//   kMenu:     no frame; a menu shown while it is tracked, in front of
//              every other window. The desktop places it exactly and gives
//              it no keyboard focus where it can (override-redirect).
enum class EWindowKind
{
    kDocument,
    kFloating,
    kModal,
    kPopup,
    kToolbar,
    kMenu
};

} // namespace NSPlatform
