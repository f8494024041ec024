#pragma once

#include "messages/NSFile_V7/CParamSpec.h"

#include <string>

// The parameter hints of a canvas, as the module panels on it reach them: a
// panel is given the interface of the canvas it is added to and loses it when
// it is taken away. The operations that take a module and a parameter number
// address a parameter of the canvas's own context. Nobody deletes a canvas
// through this interface. Operations in the interface's slot order; main
// thread only.
class CHintInterface
{
public:
    // A hint that stays until removed, with the parameter's hint text,
    // centred on the panel's hint point.
    virtual void InsertStaticParamHint(unsigned char module, unsigned char parameter) = 0;
    // Arms the canvas's one delayed hint for the parameter; it shows after a pause.
    virtual void InsertDelayedParamHint(unsigned char module, unsigned char parameter) = 0;
    // x, y: the centre of the hint's box, window-local.
    virtual void InsertStaticHint(std::string const& text, short x, short y,
                                  NSFile_V7::CParamSpec const& spec) = 0;
    // Shows or refreshes a hint that disappears on its own; a static hint of
    // the parameter stays static.
    virtual void InsertTimeoutHint(std::string const& text, short x, short y,
                                   NSFile_V7::CParamSpec const& spec) = 0;
    // Lets the parameter's static hint time out.
    virtual void ConvertToTimeoutParamHint(unsigned char module, unsigned char parameter) = 0;
    virtual void RemoveParamHint(unsigned char module, unsigned char parameter) = 0;

protected:
    CHintInterface() = default;
    ~CHintInterface() = default;
    CHintInterface(CHintInterface const&) = default;
    CHintInterface& operator=(CHintInterface const&) = default;
};
