#pragma once

class CSelectorView;

// The container of part selectors. No data; the destructor is not virtual.
// Operations in the interface's slot order.
class CSelectorContainerInterface
{
public:
    virtual void AddSelector(CSelectorView* selector) = 0;
    virtual void SelectorRequestChange(CSelectorView const* selector,
                                       unsigned char value) const = 0;
    virtual unsigned char SelectorGetValue(CSelectorView const* selector) const = 0;
    // The container lies on a canvas in a window.
    virtual bool SelectorHasWindow() const = 0;

protected:
    CSelectorContainerInterface() = default;
    ~CSelectorContainerInterface() = default;
    CSelectorContainerInterface(CSelectorContainerInterface const&) = default;
    CSelectorContainerInterface& operator=(CSelectorContainerInterface const&) = default;
};
