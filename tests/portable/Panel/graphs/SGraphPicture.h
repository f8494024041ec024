#pragma once

// A picture of a graph's inner area for the graph tests, read pixel by pixel
// from wherever the graph was drawn.

#include "platform/draw/SColor.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"

#include <string>
#include <vector>

namespace NSGraphTest
{

// The inner area of a graph, one character a pixel: '#' the single-line
// colour (the curves), '-' the back-line colour (reference lines), '.' the
// background and '?' anything else. Rows grow downward.
struct SGraphPicture
{
    std::vector<std::string> rows;

    int Width() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }
    int Height() const { return static_cast<int>(rows.size()); }
    // '.' outside the area, so that a point off the picture is never a curve.
    char At(int x, int y) const
    {
        return x < 0 || y < 0 || y >= Height() || x >= Width()
                   ? '.'
                   : rows[std::size_t(y)][std::size_t(x)];
    }
    int Count(char c) const
    {
        int n = 0;
        for (std::string const& row : rows)
            for (char p : row)
                n += p == c ? 1 : 0;
        return n;
    }
    // The pixels of one kind, as a picture with the others blank.
    SGraphPicture Only(char c) const
    {
        SGraphPicture only = *this;
        for (std::string& row : only.rows)
            for (char& p : row)
                p = p == c ? c : '.';
        return only;
    }
    // The smallest and largest row holding c, and the first column where
    // each is reached; -1 when there is none.
    int TopRow(char c) const
    {
        for (int y = 0; y < Height(); ++y)
            if (rows[std::size_t(y)].find(c) != std::string::npos)
                return y;
        return -1;
    }
    int BottomRow(char c) const
    {
        for (int y = Height() - 1; y >= 0; --y)
            if (rows[std::size_t(y)].find(c) != std::string::npos)
                return y;
        return -1;
    }
    int FirstColumnIn(int y, char c) const
    {
        if (y < 0 || y >= Height())
            return -1;
        const std::size_t x = rows[std::size_t(y)].find(c);
        return x == std::string::npos ? -1 : static_cast<int>(x);
    }
    // Rows y0..y1 of column x all hold c.
    bool FullColumn(int x, int y0, int y1, char c) const
    {
        for (int y = y0; y <= y1; ++y)
            if (At(x, y) != c)
                return false;
        return true;
    }
    std::string Dump() const
    {
        std::string text = "\n";
        for (std::string const& row : rows)
            text += row + "\n";
        return text;
    }
    friend bool operator==(SGraphPicture const&, SGraphPicture const&) = default;

    // width x height pixels, pixel(x, y) giving the colour of each.
    template <class TPixel> static SGraphPicture Read(int width, int height, TPixel pixel)
    {
        SGraphPicture picture;
        for (int y = 0; y < height; ++y)
        {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += Kind(pixel(x, y));
            picture.rows.push_back(row);
        }
        return picture;
    }

    // The graph colours by the high byte of each channel.
    static char Kind(NSPlatform::SColor const& p)
    {
        const auto is = [&](NSVostrane::CRGBColor const& c)
        {
            const NSPlatform::SColor w = c.MacGetRGBColor();
            return (p.red >> 8) == (w.red >> 8) && (p.green >> 8) == (w.green >> 8) &&
                   (p.blue >> 8) == (w.blue >> 8);
        };
        if (is(CPnlGraphABC::kGraphSingleLineColor))
            return '#';
        if (is(CPnlGraphABC::kGraphBackLineColor))
            return '-';
        if (is(CPnlGraphABC::kGraphBackColor))
            return '.';
        return '?';
    }
};

} // namespace NSGraphTest
