#pragma once

#include "Vostrane/Core/views/CView.h"

// The base of every control. A control never calls its owner: it offers a
// one-shot change request and runs the application's setup cycle
// (`ForceSetup`), in which the owner reads the request, then clears it.
//
// Pattern of a request (each control names its own operations):
//   offer:  an equal value offers nothing; else set the flag (and value),
//           ForceSetup(), then clear the flag and set the value to
//           kNoRequestValue, whether or not anybody read it.
//   read:   when the flag is set, clear it, hand out the value (then
//           kNoRequestValue) and answer true; else false.
namespace NSVostrane
{

class CControlView : public CView
{
public:
    // The framework's "no value" marker.
    static constexpr s16 kNoRequestValue = 666;

    explicit CControlView(CGroupView* parent) : CView(parent) {}
    CControlView(CGroupView* parent, const CViewItemInfo* info) : CView(parent, info) {}

    // Runs the application's setup cycle over all windows.
    void ForceSetup();
};

} // namespace NSVostrane
