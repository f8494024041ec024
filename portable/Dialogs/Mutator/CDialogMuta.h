#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"

#include <memory>

class CDialogMutaBackground;

// The "Patch Mutator" floater: the patch mutator of the top patch in one
// CDialogMutaBackground filling the window, fixed at kMutaFloaterWidth x
// kMutaFloaterHeight.
//
// While the window exists, module panels show their mutation-lock control:
// the constructor sets the module catalogue's flag that new panels read and
// shows the control on every panel of every patch window; the destructor
// hides them and clears the flag. Keys and menu commands go to the top
// patch's window (so the patch window's mutator keys work while this window
// is in front), or to the framework's window when there is none.
//
// The window exists only while open (a window toggler that deletes it keeps
// its open flag and frame in the preferences). Main thread only.
class CDialogMuta : public NSVostrane::CFloaterWindow
{
public:
    static constexpr NSVostrane::s16 kMutaFloaterWidth = 372;
    static constexpr NSVostrane::s16 kMutaFloaterHeight = 404;
    // The default place: this far right of and below the main screen's
    // top-left corner.
    static constexpr NSVostrane::s16 kDefaultOffset = 40;

    CDialogMuta();
    ~CDialogMuta() override;

    // The window exists (its toggler holds it): the patch window's arrow,
    // number and mutator keys then act on the mutator.
    static bool IsOpen();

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

    CDialogMutaBackground& Background() const { return *fBackground; }

private:
    std::unique_ptr<CDialogMutaBackground> fBackground;
};
