#pragma once

// Scripted clicks through the application's event loop on the framework's
// standard controls, and a recording owner that reads their requests.

#include "ControlsFixture.h"

#include "Vostrane/Core/controls/CNativeControlView.h"
#include "platform/controls/CControl.h"
#include "platform/window/SInputEvent.h"

#include <string>
#include <vector>

namespace NSControlsTest
{

// A control kind with the parts it reported to MacControlClicked and
// MacActionCallback.
template <class TView> class TRecording : public TView
{
public:
    using TView::TView;

    void MacControlClicked(s16 part) override
    {
        fClicked.push_back(part);
        TView::MacControlClicked(part);
    }
    void MacActionCallback(s16 part) override
    {
        fActions.push_back(part);
        TView::MacActionCallback(part);
    }

    std::vector<s16> fClicked;
    std::vector<s16> fActions;
};

// An owner: counts the setup cycles and runs the test's reader in each.
class COwner : public CView
{
public:
    explicit COwner(CGroupView* parent) : CView(parent) {}
    void HandleChangeRequests() override
    {
        ++fCycles;
        if (fRead)
            fRead();
    }
    int fCycles = 0;
    std::function<void()> fRead;
};

class NativeControlFixture : public ControlsFixture
{
protected:
    void SetUp() override
    {
        ControlsFixture::SetUp();
        fOwner = std::make_unique<COwner>(Root());
    }
    void TearDown() override
    {
        fOwner.reset();
        ControlsFixture::TearDown();
    }

    NSPlatform::SInputEvent Mouse(NSPlatform::SInputEvent::EType type, bool pressed, int x,
                                  int y) const
    {
        const NSPlatform::SRect b = fWindow->GetNative()->ClientBounds();
        NSPlatform::SInputEvent in;
        in.type = type;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        in.position = NSPlatform::SPoint{static_cast<std::int16_t>(b.top + y),
                                         static_cast<std::int16_t>(b.left + x)};
        return in;
    }
    // A press at (x, y) now; `path` window-local points the mouse moves
    // through, one every 2 ticks; the release at the last point (or at the
    // press) 2 ticks later. The event loop runs until the click is done.
    void ClickAlong(int x, int y, std::vector<std::pair<int, int>> path = {},
                    std::uint32_t holdTicks = 2)
    {
        using EType = NSPlatform::SInputEvent::EType;
        const std::uint32_t start = fClock.Ticks();
        fSystem->Script(Mouse(EType::kMouseButton, true, x, y));
        std::uint32_t t = start;
        int lastX = x, lastY = y;
        for (const auto& [px, py] : path)
        {
            t += 2;
            fSystem->Script(Mouse(EType::kMouseMotion, true, px, py), t);
            lastX = px;
            lastY = py;
        }
        t += holdTicks;
        fSystem->Script(Mouse(EType::kMouseButton, false, lastX, lastY), t);
        Pump(4);
    }
    void ClickAt(int x, int y) { ClickAlong(x, y); }

    // The middle of a view's rectangle.
    static std::pair<int, int> Middle(const CView& view)
    {
        const CLocalRect r = view.GetRect();
        return {(r.fLeft + r.fRight) / 2, (r.fTop + r.fBottom) / 2};
    }
    static s16 Value(const CNativeControlView& view)
    {
        return CNativeControlView::MacGetValue(view.GetNativeControl());
    }
    static bool Active(const CNativeControlView& view)
    {
        return CNativeControlView::MacIsActive(view.GetNativeControl());
    }

    std::unique_ptr<COwner> fOwner;
};

} // namespace NSControlsTest
