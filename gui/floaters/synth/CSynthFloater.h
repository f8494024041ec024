#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"

#include <array>
#include <memory>

class CPanel;

// The "Patch Settings" floater: the panels of the five patch-settings
// modules (glide, bend, vibrato, arpeggiator, and sustain pedal with octave
// shift) on a canvas of the patch-settings area whose patch is always the
// top patch. The panels read from and edit whichever patch is on top at the
// moment; without one they show their defaults and change nothing.
//
// While the floater exists (also while hidden) its canvas is
// CPatchManager::gPatchFloater: the patch window's band hands it the panels,
// parameter updates and hints of these modules (ids 3 to 7).
//
// Fixed at kWidth x kHeight. A window toggler that hides it keeps it, with
// its canvas and panels, until quit (its open flag and frame in the
// preferences). Keys go to the top patch's window.
//
// Ownership: the floater owns its canvas and the five panels, which lie on
// the canvas, observed by it. Main thread only.
class CSynthFloater : public NSVostrane::CFloaterWindow
{
public:
    // The canvas: the window's patch-settings area on the top patch.
    class CFloaterBackground;

    static constexpr NSVostrane::s16 kWidth = 340;
    static constexpr NSVostrane::s16 kHeight = 135;
    static constexpr std::size_t kPanels = 5;
    // The module types of the panels, in the order they are made.
    static constexpr std::array<NSVostrane::u8, kPanels> kPanelTypes{135, 137, 138, 136, 153};

    // Throws when a panel cannot be made; nothing is published then.
    CSynthFloater();
    // gPatchFloater is cleared first, then the panels go, then the canvas.
    ~CSynthFloater() override;

    // The content rectangle kWidth x kHeight in the bottom right corner of
    // the main screen.
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    // The canvas fills the window; the panels lie at fixed places on it.
    void PositionSubViews() override;

    CFloaterBackground& GetCanvas() const { return *fCanvas; }
    // The panel of the type's place in kPanelTypes.
    CPanel& GetPanelAt(std::size_t index) const { return *fPanels.at(index); }

private:
    std::unique_ptr<CFloaterBackground> fCanvas;
    std::array<std::unique_ptr<CPanel>, kPanels> fPanels;
};
