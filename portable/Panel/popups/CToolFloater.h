#pragma once

#include "portable/Panel/popups/CPopupWindow.h"

#include <memory>
#include <string>

class CPanel;

// The module tooltip of the toolbar's module tabs: a popup window showing a
// live panel of one module type, made by the catalogue without a module,
// with an info text in a strip of kInfoHeight pixels under it. The window
// owns the panel. Made hidden; its owner positions and shows it. Main thread
// only.
class CToolFloater : public CPopupWindow
{
public:
    // Height of the info strip under the panel, pixels.
    static constexpr short kInfoHeight = 18;

    // The panel of the type from the catalogue (CModuleFactory::gFactory)
    // at (0, 0), the root view sized to hold it and the strip. A type the
    // catalogue does not hold, or no catalogue, throws XPOutOfRange
    // kModuleType; every failure releases what was made and passes on.
    explicit CToolFloater(unsigned char moduleType);
    ~CToolFloater() override;

    // The panel; with an info text, the strip under it: a black and a white
    // frame around the metallic grey, the text centred in the canvas's
    // default font in black. A failure while drawing ends the drawing.
    void Draw() override;

    void SetInfoText(std::string const& text) { fInfoText = text; }
    std::string const& GetInfoText() const { return fInfoText; }
    CPanel* GetPanel() const { return fPanel.get(); }

private:
    std::string fInfoText;
    std::unique_ptr<CPanel> fPanel;
};
