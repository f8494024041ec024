#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Panel/customs/CPnlCustom.h"

#include <memory>
#include <random>

class CPanel;

// The "Clr" and "Rnd" buttons of a step sequencer, 21 x 30 pixels, one above
// the other. Dependencies 0 to 15 are the sixteen steps, dependency 16 the
// sequencer's polarity: "Clr" sets every step to 64, or to 0 while the
// polarity is not 0; "Rnd" sets every step to a random value from 0 to 127.
// Either writes the steps through the panel as one edit (one undo step) and
// never writes dependency 16. With fewer dependencies the buttons write only
// those there are; without dependency 16 the steps clear to 64.
//
// The buttons are owned here and leave this item in their destructors. The
// random values come from a generator of the item's own, seeded from the
// program clock on each "Rnd" click. Keeps no custom data. Main thread only.
class CPnlSeqClrRnd : public CPnlCustom
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 30;
    static constexpr NSVostrane::u8 kDependencies = 17;
    // The steps written, dependencies 0 to kSteps - 1.
    static constexpr NSVostrane::u8 kSteps = 16;

    // At (x, y) on the panel, with room for kDependencies dependencies.
    CPnlSeqClrRnd(CPanel* panel, int x, int y);
    ~CPnlSeqClrRnd() override;

    // "Clr" 21 x 14 at the top-left, "Rnd" 21 x 14 15 pixels below.
    void PositionSubViews() override;
    // The click goes to the button under it; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    // The rectangle in the module background colour under the buttons.
    void DrawExceptSubViews() override;
    // Acts on a button's press.
    void HandleChangeRequests() override;
    // Reads the polarity once a dependency changed or an update was asked.
    void UpdateGraphics() override;
    // Step i's value while a button's request runs, each step once, in order.
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    CTextPushButton& GetClearButton() const { return *fClear; }
    CTextPushButton& GetRandomButton() const { return *fRandom; }

protected:
    CPnlSeqClrRnd(CPanel* panel, int x, int y, NSVostrane::u8 dependencyCount);

    // The random value of a step; a uniform draw from 0 to 127 here.
    virtual NSVostrane::u8 RandomValue(NSVostrane::u8 dependency);
    std::mt19937& Generator() { return fGenerator; }
    // Set: "Clr" writes 0 instead of 64.
    NSVostrane::u8 fClearToZero = 0;

private:
    void Request(NSVostrane::u8& mode);

    std::unique_ptr<CTextPushButton> fClear;
    std::unique_ptr<CTextPushButton> fRandom;
    NSVostrane::u8 fClearMode = 0;
    NSVostrane::u8 fRandomMode = 0;
    // The dependency the running request writes next; kSteps at rest.
    NSVostrane::u8 fNextDependency = kSteps;
    std::mt19937 fGenerator;
};
