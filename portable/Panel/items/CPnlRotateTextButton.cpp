/*
 * Splits the texts into captions once, at construction. Each update first lets the base handle
 * focus and colour, then looks up the caption for the container's value and repaints only when
 * that value is new.
 */
#include "portable/Panel/items/CPnlRotateTextButton.h"

#include "gui/StringFields.h"
#include "portable/Panel/CControlContainerInterface.h"

CPnlRotateTextButton::CPnlRotateTextButton(NSVostrane::CGroupView* parent, int x, int y,
                                           short width, EButtonHeight height,
                                           std::string const& texts)
    : CPnlRotateButtonABC(parent, x, y), fCaptions(explode(texts, ","))
{
    SetSize(width, static_cast<NSVostrane::s16>(height));
    // Goes with the initial fShownValue of 0, for which UpdateGraphics would set no caption.
    fGui->SetCaption(CaptionOf(0));
}

CPnlRotateTextButton::~CPnlRotateTextButton() = default;

std::string CPnlRotateTextButton::CaptionOf(int value) const
{
    // The cast lets one comparison cover both ends: a negative value becomes a huge index and
    // gives an empty text, as does value 3 with three captions.
    return static_cast<std::size_t>(value) < fCaptions.size() ? fCaptions[value] : std::string();
}

void CPnlRotateTextButton::UpdateGraphics()
{
    CPnlRotateButtonABC::UpdateGraphics();
    const int value = GetContainer()->CtrlGetParamValue(this);
    if (value == fShownValue)
        return;
    fGui->SetCaption(CaptionOf(value));
    fShownValue = static_cast<NSVostrane::s16>(value);
    Invalidate(true);
}
