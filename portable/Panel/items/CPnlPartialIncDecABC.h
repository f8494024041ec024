#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CIncDecButtonABC.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>

class CPanel;

// A stepper over an oscillator's coarse and fine tuning (dependencies 0 and
// 1, both centred on 64: coarse in semitones, fine in 50/64 cent steps) that
// moves the tuning to the next harmonic ratio n:1 or 1:n (n up to 32) above
// or below the present one, through the panel as one edit (one undo step).
// Nothing lies beyond 32:1 and 1:32. No layout makes one. The stepper is
// owned here and leaves this item in its destructor; the subclass makes it.
// Keeps no custom data. Main thread only.
class CPnlPartialIncDecABC : public CPnlCustom
{
public:
    struct STuning
    {
        NSVostrane::u8 coarse;
        NSVostrane::u8 fine;
        friend bool operator==(STuning const&, STuning const&) = default;
    };

    ~CPnlPartialIncDecABC() override;

    void PositionSubViews() override;
    // The click goes to the stepper; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    void HandleChangeRequests() override;
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    // The tuning of the ratio n:1 (up) or 1:n, n from 1 to 32, rounded to the
    // nearest fine step.
    static STuning RatioTuning(int n, bool up);
    // The nearest ratio strictly above (up) or below the tuning; false when
    // none is.
    static bool NextRatio(STuning from, bool up, STuning& to);

    CIncDecButtonABC& GetStepper() const { return *fStepper; }

protected:
    // Room for the two dependencies; the subclass sets the size.
    CPnlPartialIncDecABC(CPanel* panel, int x, int y);
    // Takes the stepper and sizes the item to it.
    void SetStepper(std::unique_ptr<CIncDecButtonABC> stepper);

private:
    std::unique_ptr<CIncDecButtonABC> fStepper;
    STuning fTarget{64, 64};
    // The dependency the running request writes next; 2 at rest.
    NSVostrane::u8 fNextDependency = 2;
};
