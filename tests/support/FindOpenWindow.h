#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

namespace NSTestSupport
{

// The first listed window of the type that is not marked for closing; null
// for none.
template <class TWindow> TWindow* FindOpenWindow()
{
    for (NSVostrane::u16 i = 0; i < NSVostrane::CABCWindow::CountWindows(); ++i)
        if (auto* window = dynamic_cast<TWindow*>(NSVostrane::CABCWindow::GetEnumWindow(i));
            window != nullptr && !window->IsMarkedForClosing())
            return window;
    return nullptr;
}

} // namespace NSTestSupport
