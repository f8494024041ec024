#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"

#include <string>

// A grid of captioned radio buttons, numbered row by row from the top left.
// A click asks for the button under it and runs the application's request
// cycle; the grid shows the selection its owner writes into fSelected, at
// the next graphics update. Sized to the grid: columns x (button width - 1)
// + 1 by rows x (button height - 1) + 1 pixels, the buttons sharing their
// borders. Main thread only.
class CTextRadioButton : public NSVostrane::CControlView
{
public:
    // Written by the owner in its setup pass.
    NSVostrane::u8 fSelected = 0;

    // captions: one text, the captions separated by commas, in button order.
    // An empty tooltip sets none.
    CTextRadioButton(NSVostrane::CGroupView* parent, int columns, int rows, int buttonWidth,
                     int buttonHeight, std::string const& captions, std::string const& tooltip);

    // True once after a click, with the number of the button clicked.
    bool GetRequestedChange(unsigned char* button);

    // Takes the mouse capture; a click that cannot take it posts nothing.
    void Click(NSVostrane::CClickSpec const& spec) override;
    // Posts nothing.
    void Release() override;
    void Draw() override;
    void UpdateGraphics() override;

    CTextRadioButtonGUI const& GetGUI() const { return fGUI; }

private:
    CTextRadioButtonGUI fGUI;
    NSVostrane::u8 fClickedButton = 0;
    bool fClicked = false;
};
