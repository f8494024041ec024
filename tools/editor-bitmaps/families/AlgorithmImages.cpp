// The FM operator's algorithm pictures ("VMTB" 993), authored here: one
// 137 x 65 picture per value of the algorithm parameter (0 to 31), stacked
// every 66 rows, the row between two pictures in the ground colour. Each
// shows the six numbered operators as boxes: the carriers on the bottom
// row, light yellow, joined to the output line below them; each modulator,
// light green, above what it modulates, joined to it by a line; and the
// operator with feedback looped by an orange line from the right of the
// operator that feeds it back into its top. The routings are our own data:
// the table below, one row per algorithm.

#include "tools/editor-bitmaps/CImageSet.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace NSEditorBitmaps
{
namespace
{

constexpr int kWidth = 137;
constexpr int kHeight = 65;
constexpr int kPitch = 66;
constexpr int kAlgorithms = 32;
constexpr int kOperators = 6;

constexpr int kBoxWidth = 15;
constexpr int kBoxHeight = 11;
constexpr int kColumnStep = 11; // half the distance of two operators side by side
constexpr int kLevelStep = 15;
constexpr int kBottomTop = 50; // the carriers' top row
constexpr int kOutputRow = 63;

constexpr SRgb kGround{0, 96, 96};
constexpr SRgb kLine{220, 220, 220};
constexpr SRgb kFeedback{255, 170, 0};
constexpr SRgb kCarrier{250, 240, 120};
constexpr SRgb kModulator{150, 230, 170};
constexpr SRgb kInk{0, 0, 0};

// An operator's place: its column in half steps (0 to 10) and its level
// (0, the carriers, to 3).
struct SPlace
{
    int fColumn;
    int fLevel;
};

// One algorithm: the places of operators 1 to 6, who modulates whom
// (operator numbers, modulator first), and the feedback loop from the
// first operator's output into the second (the same for one looped on
// itself).
struct SAlgorithm
{
    std::array<SPlace, kOperators> fPlaces;
    std::vector<std::pair<int, int>> fModulations;
    std::pair<int, int> fFeedback;
};

std::vector<SAlgorithm> Algorithms()
{
    using P = std::array<SPlace, kOperators>;
    // Shapes shared by algorithms that differ in their feedback only.
    const P twoStacks{{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}};
    const P twoTriples{{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}}};
    const P threePairs{{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}}};
    const P pairAndBranch{{{0, 0}, {0, 1}, {3, 0}, {2, 1}, {4, 1}, {4, 2}}};
    const P tripleAndFork{{{0, 0}, {0, 1}, {0, 2}, {3, 0}, {2, 1}, {4, 1}}};
    const P pairAndThree{{{0, 0}, {0, 1}, {4, 0}, {2, 1}, {4, 1}, {6, 1}}};
    const P pairAndTree{{{0, 0}, {0, 1}, {3, 0}, {3, 1}, {2, 2}, {4, 2}}};
    const P oneOfThree{{{2, 0}, {0, 1}, {2, 1}, {2, 2}, {4, 1}, {4, 2}}};
    const P singleAndFork{{{0, 0}, {2, 0}, {2, 1}, {5, 0}, {4, 1}, {6, 1}}};
    return {
        {twoStacks, {{2, 1}, {4, 3}, {5, 4}, {6, 5}}, {6, 6}},
        {twoStacks, {{2, 1}, {4, 3}, {5, 4}, {6, 5}}, {2, 2}},
        {twoTriples, {{2, 1}, {3, 2}, {5, 4}, {6, 5}}, {6, 6}},
        {twoTriples, {{2, 1}, {3, 2}, {5, 4}, {6, 5}}, {4, 6}},
        {threePairs, {{2, 1}, {4, 3}, {6, 5}}, {6, 6}},
        {threePairs, {{2, 1}, {4, 3}, {6, 5}}, {5, 6}},
        {pairAndBranch, {{2, 1}, {4, 3}, {5, 3}, {6, 5}}, {6, 6}},
        {pairAndBranch, {{2, 1}, {4, 3}, {5, 3}, {6, 5}}, {4, 4}},
        {pairAndBranch, {{2, 1}, {4, 3}, {5, 3}, {6, 5}}, {2, 2}},
        {tripleAndFork, {{2, 1}, {3, 2}, {5, 4}, {6, 4}}, {3, 3}},
        {tripleAndFork, {{2, 1}, {3, 2}, {5, 4}, {6, 4}}, {6, 6}},
        {pairAndThree, {{2, 1}, {4, 3}, {5, 3}, {6, 3}}, {2, 2}},
        {pairAndThree, {{2, 1}, {4, 3}, {5, 3}, {6, 3}}, {6, 6}},
        {pairAndTree, {{2, 1}, {4, 3}, {5, 4}, {6, 4}}, {6, 6}},
        {pairAndTree, {{2, 1}, {4, 3}, {5, 4}, {6, 4}}, {2, 2}},
        {oneOfThree, {{2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 5}}, {6, 6}},
        {oneOfThree, {{2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 5}}, {2, 2}},
        {P{{{2, 0}, {0, 1}, {2, 1}, {4, 1}, {4, 2}, {4, 3}}},
         {{2, 1}, {3, 1}, {4, 1}, {5, 4}, {6, 5}},
         {3, 3}},
        {P{{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {4, 0}, {3, 1}}},
         {{2, 1}, {3, 2}, {6, 4}, {6, 5}},
         {6, 6}},
        {P{{{0, 0}, {2, 0}, {1, 1}, {5, 0}, {4, 1}, {6, 1}}},
         {{3, 1}, {3, 2}, {5, 4}, {6, 4}},
         {3, 3}},
        {P{{{0, 0}, {2, 0}, {1, 1}, {4, 0}, {6, 0}, {5, 1}}},
         {{3, 1}, {3, 2}, {6, 4}, {6, 5}},
         {3, 3}},
        {P{{{0, 0}, {0, 1}, {2, 0}, {4, 0}, {6, 0}, {4, 1}}},
         {{2, 1}, {6, 3}, {6, 4}, {6, 5}},
         {6, 6}},
        {P{{{0, 0}, {2, 0}, {2, 1}, {4, 0}, {6, 0}, {5, 1}}}, {{3, 2}, {6, 4}, {6, 5}}, {6, 6}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {6, 1}}}, {{6, 3}, {6, 4}, {6, 5}}, {6, 6}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {7, 1}}}, {{6, 4}, {6, 5}}, {6, 6}},
        {singleAndFork, {{3, 2}, {5, 4}, {6, 4}}, {6, 6}},
        {singleAndFork, {{3, 2}, {5, 4}, {6, 4}}, {3, 3}},
        {P{{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {4, 0}}}, {{2, 1}, {4, 3}, {5, 4}}, {5, 5}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {4, 1}, {6, 0}, {6, 1}}}, {{4, 3}, {6, 5}}, {6, 6}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {6, 0}}}, {{4, 3}, {5, 4}}, {5, 5}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {8, 1}}}, {{6, 5}}, {6, 6}},
        {P{{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}}}, {}, {6, 6}},
    };
}

// Digits 1 to 6 of 3 x 5 cells, one row a string, '#' for a lit cell.
constexpr std::array<std::array<char const*, 5>, kOperators> kDigits{{
    {" # ", "## ", " # ", " # ", "###"},
    {"## ", "  #", " # ", "#  ", "###"},
    {"## ", "  #", " # ", "  #", "## "},
    {"# #", "# #", "###", "  #", "  #"},
    {"###", "#  ", "## ", "  #", "## "},
    {" ##", "#  ", "## ", "# #", " # "},
}};

int Left(SPlace p)
{
    return 2 + p.fColumn * kColumnStep;
}
int Top(SPlace p)
{
    return kBottomTop - p.fLevel * kLevelStep;
}
int CentreX(SPlace p)
{
    return Left(p) + kBoxWidth / 2;
}

void Line(CImage& image, int x0, int y0, int x1, int y1, SRgb colour)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;)
    {
        image.SetPixel(x0, y0, colour);
        if (x0 == x1 && y0 == y1)
            return;
        const int twice = 2 * error;
        if (twice >= dy)
        {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx)
        {
            error += dx;
            y0 += sy;
        }
    }
}

void DrawAlgorithm(CImage& image, int top, SAlgorithm const& algorithm)
{
    const auto place = [&](int op) { return algorithm.fPlaces[std::size_t(op - 1)]; };
    // The output line under the carriers, and each carrier's drop to it.
    int first = kWidth;
    int last = 0;
    for (SPlace p : algorithm.fPlaces)
        if (p.fLevel == 0)
        {
            first = std::min(first, CentreX(p));
            last = std::max(last, CentreX(p));
            Line(image, CentreX(p), top + Top(p) + kBoxHeight, CentreX(p), top + kOutputRow, kLine);
        }
    Line(image, first, top + kOutputRow, last, top + kOutputRow, kLine);

    for (auto [from, to] : algorithm.fModulations)
        Line(image, CentreX(place(from)), top + Top(place(from)) + kBoxHeight, CentreX(place(to)),
             top + Top(place(to)) - 1, kLine);

    // Feedback: out of the right side of the feeding operator, up beside
    // both, over the top of the fed one and down into it.
    const SPlace feeds = place(algorithm.fFeedback.first);
    const SPlace fed = place(algorithm.fFeedback.second);
    const int side = std::max(Left(feeds), Left(fed)) + kBoxWidth + 2;
    const int out = top + Top(feeds) + kBoxHeight / 2;
    const int over = top + Top(fed) - 3;
    Line(image, Left(feeds) + kBoxWidth, out, side, out, kFeedback);
    Line(image, side, out, side, over, kFeedback);
    Line(image, side, over, CentreX(fed), over, kFeedback);
    Line(image, CentreX(fed), over, CentreX(fed), top + Top(fed) - 1, kFeedback);

    for (int op = 1; op <= kOperators; ++op)
    {
        const SPlace p = place(op);
        const int left = Left(p);
        const int boxTop = top + Top(p);
        image.FillRect(left, boxTop, left + kBoxWidth, boxTop + kBoxHeight,
                       p.fLevel == 0 ? kCarrier : kModulator);
        image.FrameRect(left, boxTop, left + kBoxWidth, boxTop + kBoxHeight, kInk);
        auto const& digit = kDigits[std::size_t(op - 1)];
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (digit[std::size_t(y)][x] == '#')
                    image.SetPixel(left + 6 + x, boxTop + 3 + y, kInk);
    }
}

CImage AlgorithmPictures()
{
    const std::vector<SAlgorithm> algorithms = Algorithms();
    CImage image(kWidth, kPitch * kAlgorithms, kGround);
    for (int i = 0; i < kAlgorithms; ++i)
        DrawAlgorithm(image, i * kPitch, algorithms[std::size_t(i)]);
    return image;
}

static_assert(kHeight < kPitch, "a ground row between two pictures");

} // namespace

void AddAlgorithmImages(CImageSet& set)
{
    set.Add("VMTB", 993, "FM algorithm pictures (authored)", AlgorithmPictures());
}

} // namespace NSEditorBitmaps
