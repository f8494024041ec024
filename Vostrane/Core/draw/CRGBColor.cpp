/*
 * Defines the shared colour constants, the modal colour picker for a colour value, and the lookups
 * of theme colours. The list-view and bevel-button getters choose a theme number and pass it to
 * the text or brush lookup, which asks the platform for it at the main screen's bit depth. No
 * answer is kept here, so each call asks the theme again.
 */
#include "Vostrane/Core/draw/CRGBColor.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/dialogs/CColorPickerDialog.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "platform/draw/CThemeColors.h"

#include <memory>

namespace NSVostrane
{

// The constructor is not constexpr, so the language does not promise that these are set before
// static initialisers in other source files read them.
const CRGBColor CRGBColor::kWhite(0xFFFF, 0xFFFF, 0xFFFF);
const CRGBColor CRGBColor::kBlack(0, 0, 0);
const CRGBColor CRGBColor::kGray(0xCCCC, 0xCCCC, 0xCCCC);
const CRGBColor CRGBColor::kLightGray(0xEEEE, 0xEEEE, 0xEEEE);
const CRGBColor CRGBColor::kDarkGray(0x7777, 0x7777, 0x7777);
const CRGBColor CRGBColor::kMediumDarkGray(0xA221, 0xA221, 0xA221);
const CRGBColor CRGBColor::kVeryDarkGray(0x3BBB, 0x3BBB, 0x3BBB);
const CRGBColor CRGBColor::kDarkGreen(0, 0x7777, 0);
const CRGBColor CRGBColor::kGreen(0, 0xCCCC, 0);
const CRGBColor CRGBColor::kRed(0xFFFF, 0, 0);
const CRGBColor CRGBColor::kBlue(0, 0, 0xFFFF);
const CRGBColor CRGBColor::kLightGreen(0xAE09, 0xFFFF, 0xB9DE);

bool CRGBColor::LetUserPick(const char* prompt)
{
    if (CApplication::Get() == nullptr)
        return false;
    CColorPickerDialog::SResult result;
    // The window list owns the dialog; the modal loop returns once it has
    // been deleted, so the result outlives it.
    CColorPickerDialog* dialog =
        CABCWindow::Adopt(std::make_unique<CColorPickerDialog>(prompt, *this, &result));
    dialog->PrimeAtSuggestedCenterPositionClient(CColorPickerDialog::kClientWidth,
                                                 CColorPickerDialog::kClientHeight);
    // The dialog is deleted by the time this returns, so only result, and not dialog, may be read
    // below.
    CModalDialog::DoModalDialog(dialog);
    if (result.fConfirmed)
        *this = result.fColor;
    return result.fConfirmed;
}

CRGBColor CRGBColor::GetHighLightColor()
{
    return CRGBColor(NSPlatform::CThemeColors::HighlightColor());
}

CRGBColor CRGBColor::MacGetAppearanceTextColor(s16 themeTextColorId)
{
    return CRGBColor(NSPlatform::CThemeColors::TextColor(themeTextColorId,
                                                         CGraphicManager::GetMainScreenBitDepth()));
}

CRGBColor CRGBColor::MacGetAppearanceBrushColor(s16 themeBrushId)
{
    return CRGBColor(NSPlatform::CThemeColors::BrushColor(
        themeBrushId, CGraphicManager::GetMainScreenBitDepth()));
}

CRGBColor CRGBColor::GetListViewTextColor(bool)
{
    return MacGetAppearanceTextColor(22);
}

CRGBColor CRGBColor::GetBevelButtonTextColor(bool active, bool pressed)
{
    // This test comes first, so pressed has no influence on an inactive button: (false, true)
    // gives 16, just as (false, false) does.
    if (!active)
        return MacGetAppearanceTextColor(16);
    return MacGetAppearanceTextColor(pressed ? 17 : 15);
}

CRGBColor CRGBColor::GetListViewSeparatorColor(bool)
{
    return MacGetAppearanceBrushColor(12);
}

CRGBColor CRGBColor::GetListViewSortBackgroundColor(bool)
{
    return MacGetAppearanceBrushColor(9);
}

CRGBColor CRGBColor::GetListViewBackgroundColor(bool)
{
    return MacGetAppearanceBrushColor(10);
}

} // namespace NSVostrane
