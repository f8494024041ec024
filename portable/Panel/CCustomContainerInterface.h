#pragma once

#include <string>

class CPnlControl;
class CPnlCustom;
class CSelectorView;

// The container of custom items (graphs, value texts, custom controls): an
// item casts its superview to this interface to register, to read the values
// of the parameters and part selectors it depends on, and to ask for its
// custom data to be stored. No data; the destructor is not virtual.
// Operations in the interface's slot order.
class CCustomContainerInterface
{
public:
    virtual void AddCustom(CPnlCustom* custom) = 0;
    // The panel collects its items' custom-data wishes and stores them.
    virtual void CustomRequestChange() const = 0;
    // The panel turns a custom control's wish into a parameter change.
    virtual void CustomDependencyRequestChange() const = 0;
    virtual unsigned char CustomGetParamValue(unsigned char param) const = 0;
    virtual unsigned char CustomGetParamNo(CPnlControl const* ctrl) const = 0;
    virtual unsigned char CustomGetSelectorValue(unsigned char selector) const = 0;
    virtual void CustomGetHintText(unsigned char param, std::string& text) const = 0;
    // None when the panel has no such control or part selector.
    virtual CPnlControl* CustomGetControl(unsigned char param) const = 0;
    virtual CSelectorView* CustomGetSelector(unsigned char selector) const = 0;

protected:
    CCustomContainerInterface() = default;
    ~CCustomContainerInterface() = default;
    CCustomContainerInterface(CCustomContainerInterface const&) = default;
    CCustomContainerInterface& operator=(CCustomContainerInterface const&) = default;
};
