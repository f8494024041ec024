#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"

#include <memory>

class CGlobalModifiersBackground;

// The "Patch Adjuster" floater: the eight global modifiers of the top patch
// on one background of knobs (CGlobalModifiersBackground) filling the
// window. Fixed at kGlobModFloaterWidth x kGlobModFloaterHeight.
//
// Menus and keys belong to the top patch's window while there is one, so
// that the patch window's commands and shortcuts work with the adjuster in
// front; without one they go to this window's own handling.
//
// The window exists only while open (a window toggler that deletes it keeps
// its open flag and frame in the preferences). Main thread only.
class CDialogGlobalModifiers : public NSVostrane::CFloaterWindow
{
public:
    // The client size in pixels.
    static constexpr NSVostrane::s16 kGlobModFloaterWidth = 372;
    static constexpr NSVostrane::s16 kGlobModFloaterHeight = 50;
    // The default client rectangle's distance from the main screen's left
    // edge (right of the mutator window's default place) and top.
    static constexpr NSVostrane::s16 kDefaultLeftOffset = kGlobModFloaterWidth + 40;
    static constexpr NSVostrane::s16 kDefaultTopOffset = 40;

    // Framed for the client size, centred on the main screen until a
    // toggler places it.
    CDialogGlobalModifiers();
    ~CDialogGlobalModifiers() override;

    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    void SetupMenus(NSVostrane::CMenuBar* bar) override;
    void HandleMenuSelection(NSVostrane::CMenuBar* bar, unsigned long command) override;
    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    void PositionSubViews() override;

    CGlobalModifiersBackground& Background() const { return *fBackground; }

private:
    std::unique_ptr<CGlobalModifiersBackground> fBackground;
};
