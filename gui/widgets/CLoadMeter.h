#pragma once

#include "Vostrane/Core/controls/CControlView.h"
#include "Vostrane/Core/draw/CRGBColor.h"

#include <string>

// A load meter of 35 x 16 pixels: a text in the upper 12 rows and a bar of
// the load below it, in the bar colour from the left and black after it. A
// setter marks the meter for a redraw only when its value changes; the
// redraw happens at the next graphics update. Takes no clicks. Main thread
// only.
class CLoadMeter : public NSVostrane::CControlView
{
public:
    static constexpr NSVostrane::s16 kWidth = 35;
    static constexpr NSVostrane::s16 kHeight = 16;

    // An empty tooltip sets none.
    CLoadMeter(NSVostrane::CGroupView* parent, std::string const& tooltip);

    // Percent; 100 and more fill the bar.
    void SetLoad(unsigned char percent);
    void SetBarColor(NSVostrane::CRGBColor const& colour);
    void SetString(std::string const& text);

    void Draw() override;
    void UpdateGraphics() override;

    unsigned char GetLoad() const { return fLoad; }
    NSVostrane::CRGBColor const& GetBarColor() const { return fBarColor; }
    std::string const& GetString() const { return fText; }

private:
    NSVostrane::CGroupView* fParent;
    bool fDirty = false;
    NSVostrane::u8 fLoad = 0;
    NSVostrane::CRGBColor fBarColor{0, 0xFF00, 0};
    std::string fText;
};
