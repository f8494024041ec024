#pragma once

#include "portable/Panel/PanelTypes.h"
#include "portable/Panel/items/CPnlRotateButtonABC.h"

#include <string>
#include <vector>

// A rotating button whose face is caption v for value v, the captions being
// the comma-separated texts (empty ones kept). A value without a caption
// shows a plain face.
class CPnlRotateTextButton : public CPnlRotateButtonABC
{
public:
    CPnlRotateTextButton(NSVostrane::CGroupView* parent, int x, int y, short width,
                         EButtonHeight height, std::string const& texts);
    ~CPnlRotateTextButton() override;

    void UpdateGraphics() override;
    std::vector<std::string> const& GetCaptions() const { return fCaptions; }

private:
    std::string CaptionOf(int value) const;

    std::vector<std::string> fCaptions;
};
