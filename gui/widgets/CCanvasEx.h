#pragma once

#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/widgets/CABCIcon.h"

#include <functional>
#include <string>

// A canvas that draws a text shortened with two dots to fit a width, keeping
// a trailing number visible. Built on a canvas-to-window link like its base.
class CCanvasEx : public NSVostrane::CCanvas
{
public:
    using NSVostrane::CCanvas::CCanvas;

    // At the rectangle's left (plus 2), vertically centred, shortened to the
    // rectangle's width less a margin of 2.
    void DrawLeftAbbreviatedText(NSVostrane::CLocalRect const& rect, std::string const& text,
                                 NSVostrane::CFontSpec const& font,
                                 NSVostrane::CRGBColor const& colour);
    // Centred in the rectangle, shortened to its full width.
    void DrawCentredAbbreviatedText(NSVostrane::CLocalRect const& rect, std::string const& text,
                                    NSVostrane::CFontSpec const& font,
                                    NSVostrane::CRGBColor const& colour);

    // The system icon, 16 x 16 at the rectangle's top-left and cut to it,
    // darkened when selected; an empty icon draws nothing.
    void DrawIcon(NSVostrane::CLocalRect const& rect, CABCIcon const& icon, bool selected);

    // The text as drawn into `width` pixels: unchanged when it is narrower;
    // otherwise ".." goes in front of the first digit among the last three
    // characters (of a text longer than two), else at the end, and the
    // characters just in front of the dots go one by one while the text is
    // wider and two characters stand in front of the last '.'. The result
    // may still be too wide. `measure` gives a text's width in pixels.
    static std::string Abbreviate(std::string const& text, int width,
                                  std::function<int(std::string const&)> const& measure);
};
