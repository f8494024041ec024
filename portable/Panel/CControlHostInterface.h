#pragma once

class CControlContainerInterface;

// A view that shows panel controls and hands out the container they talk
// to, instead of being that container itself (the module panel hands out
// its requests object). A control looks for this interface on its superview
// first. The container lives as long as the view and stays the same object
// while the view has controls. No data; the destructor is not virtual.
class CControlHostInterface
{
public:
    virtual CControlContainerInterface& GetControlContainer() = 0;

protected:
    CControlHostInterface() = default;
    ~CControlHostInterface() = default;
    CControlHostInterface(CControlHostInterface const&) = default;
    CControlHostInterface& operator=(CControlHostInterface const&) = default;
};
