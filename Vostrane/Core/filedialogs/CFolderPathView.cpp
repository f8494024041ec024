/*
 * Draws the folder's path on one line, measured and shortened afresh at each Draw, so the
 * shortened form is never stored; SetPath redraws only when the path differs.
 */
#include "Vostrane/Core/filedialogs/CFolderPathView.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/draw/CRGBColor.h"
#include "platform/draw/CNameText.h"

#include <vector>

namespace NSVostrane
{

namespace
{
// The horizontal ellipsis, as a name's character.
constexpr char kCutMark[] = "\xE2\x80\xA6";
} // namespace

CFolderPathView::CFolderPathView(CGroupView* parent) : CView(parent)
{
    *GetRectPtr() = CLocalRect(-100, -16, 0, 0);
    SetTransparentMode(kViewRectAllTransparent);
}

void CFolderPathView::SetPath(const std::string& path)
{
    if (path == fPath)
        return;
    fPath = path;
    Invalidate(true);
}

void CFolderPathView::Draw()
{
    CCanvas canvas(GetCanvasSpec());
    const CLocalRect r = GetRect();
    const CFontSpec font = CABCCanvas::GetDefaultFontSpec();
    // Whole characters are dropped from the front until the rest fits.
    std::string shown = fPath;
    if (canvas.GetNameWidth(shown, font) > r.GetWidth())
    {
        // A byte offset into fPath that advances by whole characters, so a multi-byte one is not
        // split. With "/home/me" too wide, the first pass sets it to 1 and tries the ellipsis plus
        // "home/me". When it reaches the end, the ellipsis alone is drawn, even if that is too
        // wide.
        std::size_t from = 0;
        do
        {
            from += NSPlatform::CNameText::CharLength(fPath, from);
            shown = kCutMark + fPath.substr(from);
        } while (from < fPath.size() && canvas.GetNameWidth(shown, font) > r.GetWidth());
    }
    CLocalRect line(r.fLeft, 0, r.fRight, canvas.GetTextHeight(font));
    line.CenterVertically(r);
    canvas.DrawName(r.fLeft, static_cast<s16>(line.fTop + canvas.GetTextBaseline(font)), shown,
                    font, CRGBColor::kBlack);
}

} // namespace NSVostrane
