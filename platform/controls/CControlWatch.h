#pragma once

#include <memory>

namespace NSPlatform
{

class CControl;

// Observes a control without owning it, and knows whether it still exists.
// Nested loops (tracking, modal dialogs) hold a watch across every call that
// may run the program's idle, which can dispose of controls and close
// windows, and never touch the control again once `Get()` is null. A
// control's watch also ends when its window goes, since the window's control
// list disposes of the control. A default watch observes nothing.
class CControlWatch
{
public:
    CControlWatch() = default;

    // The control, or null once it has been disposed of.
    CControl* Get() const { return fLife.expired() ? nullptr : fControl; }
    bool IsAlive() const { return Get() != nullptr; }

private:
    friend class CControl;
    CControlWatch(std::weak_ptr<const char> life, CControl* control)
        : fLife(std::move(life)), fControl(control)
    {
    }

    std::weak_ptr<const char> fLife;
    CControl* fControl = nullptr;
};

} // namespace NSPlatform
