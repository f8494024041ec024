#pragma once

#include "Vostrane/Core/windows/CABCWindow.h"

// Holds a window for one scope (CABCWindow::HoldForNestedLoop): while it
// lives, the closing pass does not delete the window, so code that runs a
// nested loop with the window's code on the stack can still use the window
// afterwards. A null window holds nothing. Lives on the stack; main thread
// only.
namespace NSVostrane
{

class CWindowHold
{
public:
    explicit CWindowHold(CABCWindow* window) : fWindow(window)
    {
        if (fWindow != nullptr)
            fWindow->HoldForNestedLoop();
    }
    ~CWindowHold()
    {
        if (fWindow != nullptr)
            fWindow->ReleaseFromNestedLoop();
    }
    CWindowHold(const CWindowHold&) = delete;
    CWindowHold& operator=(const CWindowHold&) = delete;

    CABCWindow* GetWindow() const { return fWindow; }

private:
    CABCWindow* fWindow;
};

} // namespace NSVostrane
