#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CWindowTogglerPlacement.h"

#include <memory>

// The single window of kind T (a CFloaterWindow) that a menu command opens
// and closes: toggled off, the window is asked to close and is deleted at
// the next idle pass when it agrees; toggled on again, a new one is made.
// Its place and whether it was open at quit live in the preferences,
// through what T provides:
//   static CGlobalRect ReadOpenPosition();   the saved frame rectangle
//   static CGlobalRect GetDefaultPosition(); the default client rectangle
//   static bool ReadOpenOnStart();
//   static void WriteOpenOnStart(bool);
//   static void WriteClosePosition(const CGlobalRect&);
//   a default constructor and the virtual GetMinMaxSize.
// A saved rectangle is used only when it fits the main screen and the size
// limits (CWindowTogglerPlacement); a negative top is allowed, and the title
// bar is brought inside the work area.
//
// Ownership: the window list owns the window; the class-wide pointer
// observes it. Main thread only.
namespace NSVostrane
{

template <class T> class CWindowToggler : public T
{
public:
    ~CWindowToggler() override;

    // Makes the window (placed and primed) when there is none; an existing
    // window is left as it is. When making or priming it throws, there is
    // no window and the exception passes on.
    static void Open();
    // Opens the window when there is none, else asks it to close.
    static void Toggle();
    // Opens the window when the preferences say it was open at quit.
    static void InitFromPreferences()
    {
        if (T::ReadOpenOnStart())
            Open();
    }
    // Stores whether the window exists.
    static void WriteStateToPreferences() { T::WriteOpenOnStart(gFloater != nullptr); }

    // The window, or null when none exists.
    static CWindowToggler* GetFloater() { return gFloater; }

private:
    CWindowToggler() = default;

    inline static CWindowToggler* gFloater = nullptr;
};

template <class T> CWindowToggler<T>::~CWindowToggler()
{
    // Only the toggler's own window writes; one that failed to open does
    // not. The open-at-quit preference stays as WriteStateToPreferences left
    // it.
    if (gFloater != this)
        return;
    CWindowTogglerPlacement::SaveOnClose(this);
    gFloater = nullptr;
}

template <class T> void CWindowToggler<T>::Open()
{
    if (gFloater != nullptr)
        return;
    std::unique_ptr<CWindowToggler> window(new CWindowToggler());
    CWindowTogglerPlacement::PlaceAndPrime(std::move(window), &gFloater, true);
}

template <class T> void CWindowToggler<T>::Toggle()
{
    if (gFloater == nullptr)
        Open();
    else
        gFloater->TryClosing();
}

} // namespace NSVostrane
