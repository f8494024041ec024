#pragma once

#include "Vostrane/Core/views/CView.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Panel/parts/CSeparatorButtonGUI.h"

#include <memory>

// One of the splitter's three small buttons: it shows sunken while pressed
// and, once released, holds one request for its splitter, which reads it
// once in the change-request pass. The drawing part is owned. Main thread
// only.
class CPatchView::CDirectionButton : public NSVostrane::CView
{
public:
    static constexpr NSVostrane::s16 kSize = 11;

    // image: one of CSeparatorButtonGUI's split images.
    CDirectionButton(NSVostrane::CGroupView* parent, NSVostrane::u32 image);
    ~CDirectionButton() override;

    // Pressed, capturing the mouse, drawn at once.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // Requested, no longer pressed, capture ended; then a set-up pass.
    void Release() override;
    void SetMouseCursor() override;
    void Draw() override;
    // Invalidates the button when its shown state is not its pressed state.
    void UpdateGraphics() override;

    // The request of the last release, cleared by reading it.
    bool TakeRequest();
    bool IsPressed() const { return fPressed; }

private:
    bool fRequested = false;
    bool fShownPressed = false;
    bool fPressed = false;
    std::unique_ptr<CSeparatorButtonGUI> fGUI;
};
