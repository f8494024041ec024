#pragma once

#include "Vostrane/Core/dialogs/CModalDialog.h"
#include "Vostrane/Core/draw/CRGBColor.h"

#include <array>
#include <memory>

// The framework's colour picker, shown by CRGBColor::LetUserPick: the prompt,
// one row per component (red, green, blue) with a live scroll bar from 0 to
// 255 and the level as a number, a swatch of the colour as it stands, and
// Cancel and OK (the default button; Return pushes it, Escape pushes Cancel).
//
// Levels are the high byte of a 16-bit component; a level the user sets
// becomes level x 257 (255 is 0xFFFF). A component the user leaves alone
// keeps its exact 16-bit value. The arrows step by 1 and the page areas by
// kPageStep; the thumb follows the mouse.
//
// OK writes the colour and true into the caller's result; Cancel writes
// nothing. Either closes the dialog. The result is observed: it must outlive
// the dialog (LetUserPick keeps it on its stack around the modal loop).
// Made on the heap: the window list owns it. Main thread only.
namespace NSVostrane
{

class CNativeControlView;
class CPushButtonView;
class CSolidColorGroupView;
class CStaticTextView;

class CColorPickerDialog : public CModalDialog
{
public:
    enum EComponent
    {
        kRed = 0,
        kGreen = 1,
        kBlue = 2
    };
    static constexpr int kComponentCount = 3;
    static constexpr s16 kClientWidth = 300;
    static constexpr s16 kClientHeight = 180;
    static constexpr s16 kMaxLevel = 255;
    static constexpr s16 kPageStep = 16;

    // What the dialog hands back.
    struct SResult
    {
        CRGBColor fColor;
        bool fConfirmed = false;
    };

    // `prompt` (Mac Roman, may be null) is shown above the rows, cut to the
    // static text's length; `start` is the colour the rows start from.
    CColorPickerDialog(const char* prompt, const CRGBColor& start, SResult* result);
    ~CColorPickerDialog() override;

    // The colour as the rows stand now.
    const CRGBColor& GetColor() const { return fColor; }
    // The scroll bar of a component.
    CNativeControlView* GetComponentBar(EComponent component) const;
    CPushButtonView* GetOKButton() const { return fOK.get(); }
    CPushButtonView* GetCancelButton() const { return fCancel.get(); }

    void HandleChangeRequests() override;

    // The level shown for a component, and the component a chosen level
    // gives.
    static s16 LevelOf(u16 component) { return static_cast<s16>(component >> 8); }
    static u16 ComponentOf(s16 level) { return static_cast<u16>(level * 257); }

private:
    class CComponentBar;
    class CSwatchView;

    u16& Component(int index);
    void ShowLevel(int index);

    SResult* fResult;
    CRGBColor fColor;
    // Paints the window's background behind every other view.
    std::unique_ptr<CSolidColorGroupView> fBackground;
    std::unique_ptr<CStaticTextView> fPrompt;
    std::array<std::unique_ptr<CStaticTextView>, kComponentCount> fLabels;
    std::array<std::unique_ptr<CComponentBar>, kComponentCount> fBars;
    std::array<std::unique_ptr<CStaticTextView>, kComponentCount> fLevels;
    std::unique_ptr<CSwatchView> fSwatch;
    std::unique_ptr<CPushButtonView> fCancel;
    std::unique_ptr<CPushButtonView> fOK;
};

} // namespace NSVostrane
