/*
 * Routes presses to the click-drag and up/down handlers of CPnlControl by the area they land in.
 * OnClick stores that area, and the second click, the idle pass and the release read the stored
 * value, so a gesture has to start with OnClick. The container hears of a click before the handler
 * runs and of a release after it.
 */
#pragma once

#include "portable/Panel/CControlContainerInterface.h"
#include "portable/Panel/items/CPnlControl.h"

namespace NSPanelItemsTest
{

// The smallest concrete control: 20 x 20 pixels, the top half its body, the
// bottom left quarter its decrement area and the bottom right its increment
// area, driven by the shared handlers the way knobs drive them.
class CTestControl : public CPnlControl
{
public:
    enum EArea
    {
        kBody,
        kIncrement,
        kDecrement
    };

    CTestControl(NSVostrane::CGroupView* container, int x, int y) : CPnlControl(container, x, y)
    {
        SetSize(20, 20);
    }

    // A window-local point inside the area.
    void PointIn(EArea area, short& x, short& y) const
    {
        const NSVostrane::CLocalRect r = GetRect();
        // The offsets 5 and 15 are the middles of the 10-pixel halves that AreaAt separates. With
        // the control at (20, 20), kIncrement gives (35, 35) and kDecrement gives (25, 35).
        x = static_cast<short>(r.fLeft + (area == kIncrement ? 15 : 5));
        y = static_cast<short>(r.fTop + (area == kBody ? 5 : 15));
    }

    bool OnClick(short x, short y) override
    {
        // A click taken as a knob assignment ends here: the container gets no CtrlClick and fArea
        // keeps its earlier value.
        if (TryKnobAssign())
            return true;
        GetContainer()->CtrlClick(this);
        fArea = AreaAt(x, y);
        switch (fArea)
        {
        case kBody:
            ClickDragOnClickHandler(x, y);
            break;
        case kIncrement:
            UpDownOnClickHandler(kUp);
            break;
        case kDecrement:
            UpDownOnClickHandler(kDown);
            break;
        }
        return true;
    }

    bool OnSecondClick(short x, short y) override
    {
        GetContainer()->CtrlSecondClick(this);
        // The area is the one stored by the last OnClick; x and y are not tested again.
        switch (fArea)
        {
        case kBody:
            ClickDragOnSecondClickHandler(x, y);
            break;
        case kIncrement:
            UpDownOnSecondClickHandler(kUp);
            break;
        case kDecrement:
            UpDownOnSecondClickHandler(kDown);
            break;
        }
        return true;
    }

    void Idle() override
    {
        if (!DoesViewHaveMouseCapture())
            return;
        if (fArea == kBody)
            ClickDragIdleHandler(fAxis);
        else
            UpDownIdleHandler();
    }

    void OnRelease() override
    {
        if (fArea == kBody)
            ClickDragReleaseHandler();
        else
            UpDownReleaseHandler();
        GetContainer()->CtrlRelease(this);
    }

    void GraphicResponceOnInc() override { ++fIncResponses; }
    void GraphicResponceOnDec() override { ++fDecResponses; }

    EClickDragDirection fAxis = kHorizontal;
    int fIncResponses = 0;
    int fDecResponses = 0;

private:
    EArea AreaAt(short x, short y) const
    {
        const NSVostrane::CLocalRect r = GetRect();
        if (y < r.fTop + 10)
            return kBody;
        return x < r.fLeft + 10 ? kDecrement : kIncrement;
    }

    EArea fArea = kBody;
};

} // namespace NSPanelItemsTest
