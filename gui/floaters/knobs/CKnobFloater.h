#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/windows/CFloaterWindow.h"
#include "gui/floaters/knobs/CKnobFloaterContainer.h"

// The "Parameter Pages" floater: one page of the 120 assignable knobs of the
// top patch (CKnobFloaterContainer fills the window). Fixed at 510 x 120
// pixels. Its window toggler hides it on close and keeps it; the open flag
// and frame live in the preferences. Keys go to the top patch's window.
// Main thread only.
class CKnobFloater : public NSVostrane::CFloaterWindow
{
public:
    static constexpr NSVostrane::s16 kWidth = CKnobFloaterContainer::kWidth;
    static constexpr NSVostrane::s16 kHeight = CKnobFloaterContainer::kHeight;

    CKnobFloater();
    ~CKnobFloater() override;

    // The content kWidth x kHeight in the bottom-right corner of the main
    // screen.
    static NSVostrane::CGlobalRect GetDefaultPosition();
    // The open flag and frame kept in the preferences; without preferences
    // nothing is read (closed, an empty frame) and nothing written.
    static bool ReadOpenOnStart();
    static void WriteOpenOnStart(bool open);
    static NSVostrane::CGlobalRect ReadOpenPosition();
    static void WriteClosePosition(NSVostrane::CGlobalRect const& frame);

    void HandleChangeRequests() override;
    void SetupState() override;
    void HandleKeyDownUp(NSVostrane::CKeySpec const* key) override;
    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    void PositionSubViews() override;
    bool WantsToBeOnWindowsMenu() const override { return false; }

    CKnobFloaterContainer& Container() { return fContainer; }

private:
    CKnobFloaterContainer fContainer;
};
