/*
 * Shortens text until it fits a width in pixels and draws it, and maps the application's icon
 * kinds to the system's icons. Both text methods go through Abbreviate and hand it a measuring
 * function bound to the font they then draw with, so the measured and the drawn width agree.
 * Abbreviate itself uses no canvas state, and the icon path is independent of it.
 */
#include "gui/widgets/CCanvasEx.h"

#include "Vostrane/Core/draw/ThemeDrawingHelpers.h"

#include <cctype>

std::string CCanvasEx::Abbreviate(std::string const& text, int width,
                                  std::function<int(std::string const&)> const& measure)
{
    // A text exactly as wide as the limit does not return here but gets the dots, whereas the loop
    // below accepts an equal width.
    if (measure(text) < width)
        return text;
    std::string copy = text;
    std::string::size_type digit = std::string::npos;
    // Without the size test, size() - 3 would wrap for a text of one or two characters; such a
    // text gets its dots at the end.
    if (copy.size() > 2)
        for (std::string::size_type i = copy.size() - 3; i < copy.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(copy[i])))
            {
                digit = i;
                break;
            }
    if (digit != std::string::npos)
        copy.insert(digit, "..");
    else
        copy += "..";
    // "Patch 12" enters as "Patch ..12" with its last '.' at 7, so the blank at 5 goes first, then
    // the h, giving "Patc..12". Each pass removes one character, so the loop ends.
    for (;;)
    {
        if (measure(copy) <= width)
            break;
        const std::string::size_type dot = copy.rfind('.');
        if (dot == std::string::npos || dot < 2)
            break;
        copy.erase(dot - 2, 1);
    }
    return copy;
}

void CCanvasEx::DrawLeftAbbreviatedText(NSVostrane::CLocalRect const& rect, std::string const& text,
                                        NSVostrane::CFontSpec const& font,
                                        NSVostrane::CRGBColor const& colour)
{
    const std::string shown =
        Abbreviate(text, rect.GetWidth() - 2,
                   [&](std::string const& t) { return GetTextWidth(t.c_str(), font); });
    DrawTextAtLeftMiddle(&rect, shown.c_str(), font, colour);
}

void CCanvasEx::DrawCentredAbbreviatedText(NSVostrane::CLocalRect const& rect,
                                           std::string const& text,
                                           NSVostrane::CFontSpec const& font,
                                           NSVostrane::CRGBColor const& colour)
{
    const std::string shown = Abbreviate(
        text, rect.GetWidth(), [&](std::string const& t) { return GetTextWidth(t.c_str(), font); });
    DrawCentredText(&rect, shown.c_str(), font, colour);
}

void CCanvasEx::DrawIcon(NSVostrane::CLocalRect const& rect, CABCIcon const& icon, bool selected)
{
    using NSPlatform::CThemeParts;
    // A kind without a case below keeps this icon.
    CThemeParts::ESystemIcon shown = CThemeParts::ESystemIcon::kOtherFile;
    switch (icon.GetIcon())
    {
    case CABCIcon::EKind::kNone:
        return;
    case CABCIcon::EKind::kVolume:
        shown = CThemeParts::ESystemIcon::kVolume;
        break;
    case CABCIcon::EKind::kFolder:
        shown = CThemeParts::ESystemIcon::kFolder;
        break;
    case CABCIcon::EKind::kPatchDocument:
        shown = CThemeParts::ESystemIcon::kPatchDocument;
        break;
    case CABCIcon::EKind::kPerformanceDocument:
        shown = CThemeParts::ESystemIcon::kPerformanceDocument;
        break;
    case CABCIcon::EKind::kOtherFile:
        shown = CThemeParts::ESystemIcon::kOtherFile;
        break;
    }
    NSVostrane::MacDrawSystemIcon(*this, rect, shown, selected);
}
