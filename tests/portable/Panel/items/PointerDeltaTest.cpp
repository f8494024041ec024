// A knob dragged by hand turns alike whatever device moves the pointer: the
// desktop backend measures a held pointer's movement (`CPointerDeltas`), and
// the knob takes those deltas. Each row moves a device through the same
// hand movement; a mouse moves the pointer by steps from where it is, and a
// warp moves it; a tablet or a virtual machine's pointer puts it where the
// device points, whatever the warps did. The X server reports the pointer at
// each warp target once, as it does for a warp.

#include "PanelItemsFixture.h"
#include "platform/window/CPointerDeltas.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlKnobABC.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace NSPanelItemsTest
{
namespace
{

using NSPlatform::CPointerDeltas;
using NSPlatform::SPixelRect;
using NSPlatform::SPoint;
using NSRecordingPanel::EOp;

// The screen of the simulated desktop.
constexpr SPixelRect kScreen{0, 0, 1024, 768};

enum class EDevice
{
    kRelative, // a mouse, a touchpad
    kAbsolute  // a tablet, a touch screen, a virtual machine, XTest positions
};

class PointerDeltaTest : public PanelItemsFixture
{
protected:
    void SetUp() override
    {
        PanelItemsFixture::SetUp();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kVerticalDrag;
    }
    void TearDown() override
    {
        PanelItemsFixture::TearDown();
        CPnlKnobABC::gMouseMode = CPnlKnobABC::kCircular;
    }

    // The deltas a device gives for the hand's steps (h right, v down),
    // started at `grab`.
    static std::vector<SPoint> Deltas(EDevice device, SPoint grab, const std::vector<SPoint>& steps)
    {
        CPointerDeltas deltas;
        deltas.Start(grab, kScreen);
        SPoint pointer = grab;
        SPoint hand = grab;
        std::vector<SPoint> out;
        auto report = [&](SPoint at)
        {
            const CPointerDeltas::SStep step = deltas.Report(at);
            out.push_back(step.delta);
            return step.warpTo;
        };
        for (const SPoint s : steps)
        {
            hand = Clamp(SPoint{static_cast<std::int16_t>(hand.v + s.v),
                                static_cast<std::int16_t>(hand.h + s.h)});
            switch (device)
            {
            case EDevice::kRelative:
                pointer = Clamp(SPoint{static_cast<std::int16_t>(pointer.v + s.v),
                                       static_cast<std::int16_t>(pointer.h + s.h)});
                break;
            case EDevice::kAbsolute:
                pointer = hand;
                break;
            }
            if (const auto warp = report(pointer))
            {
                pointer = *warp;
                report(pointer);
            }
        }
        return out;
    }

    static SPoint Clamp(SPoint p)
    {
        return SPoint{
            static_cast<std::int16_t>(std::clamp<int>(p.v, kScreen.top, kScreen.bottom - 1)),
            static_cast<std::int16_t>(std::clamp<int>(p.h, kScreen.left, kScreen.right - 1))};
    }

    // The value the knob asks for last after the deltas, from 64.
    int DragKnob(const std::vector<SPoint>& deltas)
    {
        NSRecordingPanel::Reset();
        auto panel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
        // The panel owns its items.
        auto* knob = new CPnlBigKnob(panel.get(), 20, 20);
        knob->SetMaxVal(127);
        NSRecordingPanel::Control(knob).fValue = 64;
        const auto x = static_cast<short>(knob->GetRect().fLeft + 11);
        const auto y = static_cast<short>(knob->GetRect().fTop + 5);
        PressAt(x, y);
        EXPECT_TRUE(knob->OnClick(x, y));
        for (const SPoint d : deltas)
            Move(d.h, d.v);
        ReleaseButton();
        const auto asked = NSRecordingPanel::Requests(EOp::kCtrlRequestParamChange);
        return asked.empty() ? 64 : asked.back().fA;
    }
};

TEST_F(PointerDeltaTest, RelativeAndAbsoluteDevicesTurnAKnobAlike)
{
    const std::vector<SPoint> up40(8, SPoint{-5, 0});
    std::vector<SPoint> wobbly = up40;
    wobbly.insert(wobbly.begin() + 3, SPoint{3, 4});
    wobbly.insert(wobbly.begin() + 5, SPoint{-3, -4});
    std::vector<SPoint> up40Fine(40, SPoint{-1, 0});
    struct SCase
    {
        const char* name;
        SPoint grab;
        std::vector<SPoint> steps;
        bool absoluteToo; // an absolute device can make the movement
    };
    const SCase cases[] = {
        {"up 40 in steps of 5", SPoint{400, 500}, up40, true},
        {"up 40 pixel by pixel", SPoint{400, 500}, up40Fine, true},
        {"up 40 with a sideways wobble", SPoint{400, 500}, wobbly, true},
        // A mouse near the top reaches the edge and is warped back, and the
        // knob turns on; an absolute device cannot point above the screen.
        {"up 40 from near the top", SPoint{10, 500}, up40, false},
    };
    int reference = -1;
    for (const SCase& t : cases)
    {
        SCOPED_TRACE(t.name);
        const int relative = DragKnob(Deltas(EDevice::kRelative, t.grab, t.steps));
        if (t.absoluteToo)
        {
            EXPECT_EQ(DragKnob(Deltas(EDevice::kAbsolute, t.grab, t.steps)), relative);
        }
        if (reference < 0)
            reference = relative;
        EXPECT_EQ(relative, reference) << "the same hand movement, the same value";
    }
    EXPECT_GT(reference, 64) << "up turns the knob up";
}

TEST_F(PointerDeltaTest, AWarpAtTheEdgeLeavesOutTheReportsBeforeIt)
{
    // A mouse at the top edge: the backend warps the pointer home; reports
    // still on their way from before the warp count nothing, and the report
    // at home starts the next measure.
    CPointerDeltas deltas;
    deltas.Start(SPoint{10, 300}, kScreen);
    struct SReport
    {
        SPoint at;
        SPoint delta;
        bool warps;
    };
    const SReport reports[] = {
        {SPoint{5, 300}, SPoint{-5, 0}, false}, {SPoint{1, 300}, SPoint{-4, 0}, true},
        {SPoint{0, 302}, SPoint{0, 0}, false},  // sent before the warp
        {SPoint{10, 300}, SPoint{0, 0}, false}, // the warp's own report
        {SPoint{7, 301}, SPoint{-3, 1}, false},
    };
    for (const SReport& r : reports)
    {
        const CPointerDeltas::SStep step = deltas.Report(r.at);
        EXPECT_EQ(step.delta, r.delta) << r.at.v << "," << r.at.h;
        EXPECT_EQ(step.warpTo.has_value(), r.warps) << r.at.v << "," << r.at.h;
        if (step.warpTo)
        {
            EXPECT_EQ(*step.warpTo, (SPoint{10, 300}));
        }
    }
}

} // namespace
} // namespace NSPanelItemsTest
