#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "gui/widgets/CTextPushButton.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

#include <memory>
#include <random>

class CPanel;

// A "Clr" and a "Rnd" button, 21 x 30 pixels, one above the other, for
// sixteen dependencies; no layout makes it. "Clr" sets every dependency to
// 0, "Rnd" each to a random value from 0 to 127, both through the panel as
// one edit; with fewer dependencies only those there are. The graph draws
// only its buttons and passes clicks on to them; it never invalidates
// itself.
//
// The buttons are owned here and leave the graph in their destructors. The
// random values come from a generator of the graph's own, seeded from the
// program clock on each "Rnd" click. Main thread only.
class CPnlRndClrGraph : public CPnlGraphABC
{
public:
    static constexpr NSVostrane::s16 kWidth = 21;
    static constexpr NSVostrane::s16 kHeight = 30;
    static constexpr NSVostrane::u8 kDependencies = 16;
    static constexpr NSVostrane::s16 kButtonHeight = 13;
    // The second button's top below the first's.
    static constexpr NSVostrane::s16 kRandomTop = 15;

    CPnlRndClrGraph(CPanel* panel, int x, int y);
    ~CPnlRndClrGraph() override;

    void PositionSubViews() override;
    // The click goes to the button under it; taken.
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    // The buttons only.
    void Draw() override;
    // Acts on a button's press.
    void HandleChangeRequests() override;
    // Nothing to read: the buttons write and never show the values.
    void UpdateGraphics() override;
    // Dependency i's value while a button's request runs, each once, in
    // order.
    bool GetRequestedChange(NSVostrane::u8 dependency, NSVostrane::u8& value) override;

    CTextPushButton& GetClearButton() const { return *fClear; }
    CTextPushButton& GetRandomButton() const { return *fRandom; }

private:
    enum class EMode
    {
        kRest,
        kClear,
        kRandom
    };
    void Request(EMode mode);

    std::unique_ptr<CTextPushButton> fClear;
    std::unique_ptr<CTextPushButton> fRandom;
    EMode fMode = EMode::kRest;
    // The dependency the running request writes next.
    NSVostrane::u8 fNextDependency = 0;
    std::mt19937 fGenerator;
};
