#pragma once

#include "Vostrane/Core/draw/CFontSpec.h"
#include "portable/Panel/CPanel.h"

// The panel of the name bar type: one unit high, it shows the panel's name
// centred on its background picture, behind it a light grey box while the
// module is selected. Its children (the header's name bar) are never drawn
// and get no clicks: a click selects the panel, a double click renames it.
// Main thread only.
class CPanelName : public CPanel
{
public:
    // The name's font: Arial 11 bold.
    static NSVostrane::CFontSpec const kModuleNameFont;

    // In no view. The builder outlives the panel.
    explicit CPanelName(CBuildModule const& builder);
    ~CPanelName() override;

    void Click(NSVostrane::CClickSpec const& spec) override;
    void Draw() override;
    // Redraws the whole panel at every update.
    void UpdateGraphics() override;
    // Only a change invalidates the panel; the name bar is not told.
    void SetSelectedAndInvalidate(bool selected) override;
};
