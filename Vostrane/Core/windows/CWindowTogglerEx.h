#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CWindowTogglerPlacement.h"

#include <memory>

// The single window of kind T (a CFloaterWindow) that a menu command shows
// and hides: toggled off, the window is hidden and kept, with its contents
// and scroll positions, until it is deleted (at quit, or when it closes
// itself). Its place and whether it was open at quit live in the
// preferences, through what T provides:
//   static CGlobalRect ReadOpenPosition();   the saved frame rectangle
//   static CGlobalRect GetDefaultPosition(); the default client rectangle
//   static bool ReadOpenOnStart();
//   static void WriteOpenOnStart(bool);
//   static void WriteClosePosition(const CGlobalRect&);
//   a default constructor and the virtual GetMinMaxSize.
// A saved rectangle is used only when its top is not negative and it fits
// the main screen and the size limits, its title bar brought inside the work
// area (CWindowTogglerPlacement).
//
// Ownership: the window list owns the window; the class-wide pointer
// observes it. Main thread only.
namespace NSVostrane
{

template <class T> class CWindowTogglerEx : public T
{
public:
    ~CWindowTogglerEx() override;

    // Makes the window (placed and primed) when there is none, else shows
    // it; it is open afterwards. When making or priming it throws, there is
    // no window and the exception passes on.
    static void Open();
    // Opens the window when it is not open, else hides it.
    static void Toggle();
    // Opens the window when the preferences say it was open at quit.
    static void InitFromPreferences()
    {
        if (T::ReadOpenOnStart())
            Open();
    }
    // Stores whether the window is open.
    static void WriteStateToPreferences() { T::WriteOpenOnStart(fIsOpen); }

    // The window, or null when none exists.
    static CWindowTogglerEx* GetFloater() { return gFloater; }
    static bool IsOpen() { return fIsOpen; }

private:
    CWindowTogglerEx() = default;

    inline static CWindowTogglerEx* gFloater = nullptr;
    inline static bool fIsOpen = false;
};

template <class T> CWindowTogglerEx<T>::~CWindowTogglerEx()
{
    // Only the toggler's own window writes; one that failed to open does not.
    if (gFloater != this)
        return;
    CWindowTogglerPlacement::SaveOnClose(this, [] { T::WriteOpenOnStart(fIsOpen); });
    fIsOpen = false;
    gFloater = nullptr;
}

template <class T> void CWindowTogglerEx<T>::Open()
{
    if (gFloater == nullptr)
    {
        std::unique_ptr<CWindowTogglerEx> window(new CWindowTogglerEx());
        CWindowTogglerPlacement::PlaceAndPrime(std::move(window), &gFloater, false);
    }
    else
    {
        gFloater->Show();
    }
    fIsOpen = true;
}

template <class T> void CWindowTogglerEx<T>::Toggle()
{
    if (!fIsOpen)
    {
        Open();
        return;
    }
    if (gFloater != nullptr)
        gFloater->Hide();
    fIsOpen = false;
}

} // namespace NSVostrane
