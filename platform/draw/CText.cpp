/*
 * Measures and draws lines of text with glyphs from the font face that the port's settings select.
 * Drawing and ink measuring step the pen through the same glyph walk, so the ink box told to the
 * observer lies where the glyphs go. Each line is reported first and then set by DrawLine, which
 * subtracts the port's origin to reach surface coordinates and blends glyph coverage through a
 * clip region. Wrapped text is split into lines before the first one is drawn. The observer is the
 * only state kept here.
 */
#include "platform/draw/CText.h"

#include "platform/draw/CFontCache.h"
#include "platform/draw/CNameText.h"
#include "platform/draw/CPixel.h"
#include "platform/draw/CRaster.h"

#include <algorithm>
#include <vector>

namespace NSPlatform
{

namespace
{

// Built on first use and empty until SetObserver fills it, which Tell and DrawWrapped test before
// they measure ink.
CText::TObserver& Observer()
{
    static CText::TObserver observer;
    return observer;
}

// How the bytes of a line are read: one Mac Roman character each, or the
// characters of a name (CNameText).
enum class EBytes
{
    kMacRoman,
    kName
};

// Calls f with the glyph of each character of the line, in order.
template <class F> void ForEachGlyph(CFontFace& face, std::string_view text, EBytes bytes, F&& f)
{
    if (bytes == EBytes::kMacRoman)
    {
        // The cast keeps bytes from 0x80 up positive where char is signed: 0x8E must ask for glyph
        // 142, not -114.
        for (char ch : text)
            f(face.Glyph(static_cast<std::uint8_t>(ch)));
        return;
    }
    // A character may take several bytes, so the step is its length; the loop ends only because
    // that length is at least 1.
    for (std::size_t at = 0; at < text.size(); at += CNameText::CharLength(text, at))
        f(face.CodePointGlyph(CNameText::CharAt(text, at)));
}

// The box the line's ink covers from the pen at (x, y), unclipped.
SPixelRect InkOf(CFontFace& face, int x, int y, std::string_view text,
                 EBytes bytes = EBytes::kMacRoman)
{
    SPixelRect ink{};
    // Without this flag the union would start from the zero rectangle and stretch every box to (0,
    // 0).
    bool any = false;
    ForEachGlyph(face, text, bytes, [&](const CFontFace::SGlyph& g)
    {
        // A glyph without pixels, such as a blank, moves the pen but adds no ink.
        if (g.width > 0 && g.rows > 0)
        {
            // g.top counts upwards from the baseline: pen (10, 20), left 1, top 9, width 6 and 9
            // rows give 11, 11, 17, 20.
            const SPixelRect box{x + g.left, y - g.top, x + g.left + g.width, y - g.top + g.rows};
            ink = any ? SPixelRect{std::min(ink.left, box.left), std::min(ink.top, box.top),
                                   std::max(ink.right, box.right), std::max(ink.bottom, box.bottom)}
                      : box;
            any = true;
        }
        x += g.advance;
    });
    return ink;
}

void Tell(CFontFace& face, int x, int y, std::string_view text, bool cut,
          EBytes bytes = EBytes::kMacRoman)
{
    // Ink is measured only when someone listens. The run holds its own copy of the bytes, so the
    // observer may keep it.
    if (Observer())
        Observer()(STextRun{std::string(text), InkOf(face, x, y, text, bytes), cut});
}

CFontFace& FaceOf(const CPort& port)
{
    const SPortState& s = port.State();
    return CFontCache::Face(s.fontNumber, s.size, s.face);
}

void BlendPixel(CSurface& surface, int x, int y, SColor colour, int coverage)
{
    if (coverage <= 0)
        return;
    std::uint8_t* row = surface.Row(y);
    const int depth = surface.Depth();
    const CPixel::SRGB8 ink{colour.RedByte(), colour.GreenByte(), colour.BlueByte()};
    // Indexed pixels can't hold a mixture, so coverage of 128 or more sets the ink and less leaves
    // the pixel alone.
    if (depth == 1 || depth == 8)
    {
        if (coverage >= 128)
            CPixel::Write(row, x, depth, surface.Table(), ink);
        return;
    }
    if (coverage >= 255)
    {
        CPixel::Write(row, x, depth, nullptr, ink);
        return;
    }
    const CPixel::SRGB8 old = CPixel::Read(row, x, depth, nullptr);
    // Moves from old to ink by coverage / 255; from 100 to 200 at coverage 128 it adds (12800 +
    // 127) / 255 = 50 and gives 150.
    auto mix = [coverage](int a, int b)
    { return static_cast<std::uint8_t>(a + ((b - a) * coverage + 127) / 255); };
    CPixel::Write(row, x, depth, nullptr,
                  CPixel::SRGB8{mix(old.r, ink.r), mix(old.g, ink.g), mix(old.b, ink.b)});
}

int DrawLine(CPort& port, const CBandRegion& drawable, int x, int y, std::string_view text,
             EBytes bytes = EBytes::kMacRoman)
{
    CSurface* surface = port.Surface();
    CFontFace& face = FaceOf(port);
    const SPortState& state = port.State();
    const SFontMetrics& m = face.Metrics();
    const int startX = x;
    // The whole cell is erased before the first glyph, since erasing glyph by glyph would cut off
    // ink that reaches into a neighbour's cell. The state is copied and put back so that the
    // glyphs get the caller's settings whatever the erase changes.
    if (state.textMode == ETextMode::kCopy)
    {
        int width = 0;
        ForEachGlyph(face, text, bytes, [&](const CFontFace::SGlyph& g) { width += g.advance; });
        const SPortState saved = state;
        CRaster::EraseRect(port, SPixelRect{x, y - m.ascent, x + width, y + m.descent});
        port.SetState(saved);
    }
    const int ox = port.OriginX(), oy = port.OriginY();
    ForEachGlyph(face, text, bytes, [&](const CFontFace::SGlyph& g)
    {
        // Without a surface nothing is blended, but the pen still advances and the returned x is
        // the same.
        if (surface && g.width > 0)
        {
            const int gx = x + g.left - ox, gy = y - g.top - oy;
            const SPixelRect box{gx, gy, gx + g.width, gy + g.rows};
            drawable.ForEachRectIn(
                box,
                [&](const SPixelRect& r)
                {
                    // Coverage is indexed from the unclipped box, so a glyph cut at its left or
                    // top still shows the right part.
                    for (int py = r.top; py < r.bottom; ++py)
                        for (int px = r.left; px < r.right; ++px)
                            BlendPixel(*surface, px, py, state.fore,
                                       g.coverage[std::size_t(py - gy) * g.width + (px - gx)]);
                });
        }
        x += g.advance;
    });
    if ((state.face & 4) && surface && x > startX)
    {
        // Underline: one pixel below the baseline, within the descent.
        const int uy = y + (m.descent > 1 ? 1 : 0) - oy;
        drawable.ForEachRectIn(SPixelRect{startX - ox, uy, x - ox, uy + 1},
                               [&](const SPixelRect& r)
                               {
                                   for (int px = r.left; px < r.right; ++px)
                                       BlendPixel(*surface, px, r.top, state.fore, 255);
                               });
    }
    return x;
}

} // namespace

SFontMetrics CText::Metrics(const CPort& port)
{
    return FaceOf(port).Metrics();
}

int CText::Width(const CPort& port, std::string_view text)
{
    CFontFace& face = FaceOf(port);
    int width = 0;
    for (char ch : text)
        width += face.Glyph(static_cast<std::uint8_t>(ch)).advance;
    return width;
}

int CText::NameWidth(const CPort& port, std::string_view name)
{
    CFontFace& face = FaceOf(port);
    int width = 0;
    // The same walk as in DrawName, so the width equals the distance its pen moves.
    ForEachGlyph(face, name, EBytes::kName,
                 [&](const CFontFace::SGlyph& g) { width += g.advance; });
    return width;
}

int CText::DrawName(CPort& port, int x, int y, std::string_view name)
{
    Tell(FaceOf(port), x, y, name, false, EBytes::kName);
    return DrawLine(port, port.DrawableArea(), x, y, name, EBytes::kName);
}

void CText::SetObserver(TObserver observer)
{
    Observer() = std::move(observer);
}

int CText::Draw(CPort& port, int x, int y, std::string_view text)
{
    Tell(FaceOf(port), x, y, text, false);
    const CBandRegion& drawable = port.DrawableArea();
    return DrawLine(port, drawable, x, y, text);
}

void CText::DrawWrapped(CPort& port, const SPixelRect& rect, std::string_view text)
{
    if (rect.IsEmpty())
        return;
    CFontFace& face = FaceOf(port);
    const SFontMetrics m = face.Metrics();
    const int lineHeight = m.ascent + m.descent + m.leading;

    // Split into lines that fit.
    std::vector<std::string_view> lines;
    // Per line: it ends inside a word, which the next line goes on with.
    std::vector<bool> broken;
    const int maxWidth = rect.Width();
    std::size_t start = 0;
    // The test is <=, so that text ending in CR gets a last empty line and empty text gives one
    // empty line.
    while (start <= text.size())
    {
        const std::size_t cr = text.find('\r', start);
        const std::string_view para =
            text.substr(start, cr == std::string_view::npos ? std::string_view::npos : cr - start);
        std::size_t pos = 0;
        if (para.empty())
        {
            lines.push_back(para);
            broken.push_back(false);
        }
        while (pos < para.size())
        {
            // The longest prefix that fits, preferably ending at a blank.
            std::size_t end = pos, lastBreak = std::string_view::npos;
            int w = 0;
            while (end < para.size())
            {
                const int adv = face.Glyph(static_cast<std::uint8_t>(para[end])).advance;
                // A blank never ends a line, even past the limit; the next other character does.
                // With 10-pixel characters and width 50, "abc defg" stops at 'e', goes back to the
                // blank and gives "abc" and "defg", while "abcdefg" gives "abcde" and "fg".
                if (para[end] == ' ')
                    lastBreak = end;
                else if (w + adv > maxWidth)
                    break;
                w += adv;
                ++end;
            }
            std::size_t next = end;
            bool inWord = false;
            if (end < para.size())
            {
                // A blank at pos itself doesn't count, as breaking there would set an empty line.
                // When no character fits, one is taken anyway, or the loop would not advance.
                if (lastBreak != std::string_view::npos && lastBreak > pos)
                    end = next = lastBreak;
                else if (end == pos)
                    next = end = pos + 1; // not even one character fits
                inWord = end < para.size() && para[end] != ' ';
            }
            lines.push_back(para.substr(pos, end - pos));
            broken.push_back(inWord);
            pos = next;
            // Blanks at the break belong to neither line, so the next one starts with a word.
            while (pos < para.size() && para[pos] == ' ')
                ++pos;
        }
        if (cr == std::string_view::npos)
            break;
        start = cr + 1;
    }

    // A copy is narrowed, leaving the port's own area as it was; rect is local and must first move
    // to surface coordinates.
    CBandRegion drawable = port.DrawableArea();
    drawable.Intersect(CBandRegion(rect.Offset(-port.OriginX(), -port.OriginY())));
    int baseline = rect.top + m.ascent;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        // With the blanks removed, the underline and the copy-mode cell also end at the last word.
        std::string_view line = lines[i];
        // Trailing blanks take no room.
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        const bool left = baseline - m.ascent >= rect.bottom;
        if (Observer())
        {
            const SPixelRect ink = InkOf(face, rect.left, baseline, line);
            Tell(face, rect.left, baseline, line,
                 left || broken[i] || (!ink.IsEmpty() && ink.bottom > rect.bottom));
        }
        // The baseline stays put once a line is left out, so all later lines are left out too; the
        // loop goes on only to report them.
        if (left)
            continue;
        DrawLine(port, drawable, rect.left, baseline, line);
        baseline += lineHeight;
    }
}

} // namespace NSPlatform
