#pragma once

#include "portable/Panel/parts/CABCRadioButtonGUI.h"

#include <string>

// A radio grid with a caption on each button: the captions are one text,
// separated by commas, in button-number order; missing ones are empty,
// surplus ones unused. A caption wider than its button is wrapped.
class CTextRadioButtonGUI : public CABCRadioButtonGUI
{
public:
    CTextRadioButtonGUI(NSVostrane::CView* owner, int columns, int rows, int buttonWidth,
                        int buttonHeight, std::string const& captions, ERowOrder order);

    void Draw(NSVostrane::CLocalRect const& rect) override;
    void SetCaption(std::string const& captions) { fCaptions = captions; }
    std::string const& GetCaption() const { return fCaptions; }

private:
    std::string fCaptions;
};
