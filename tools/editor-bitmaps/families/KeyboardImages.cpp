// The virtual keyboard's picture, "VMTB" 274: all 128 MIDI notes on 676 x 32
// pixels. An octave is 63 pixels of seven white keys 9 pixels wide; octave o
// starts at x = 63 o and holds notes 12 o .. 12 o + 11. In the top 18 rows
// the black keys lie at the octave's x ranges 6..12, 15..21, 33..39, 42..48
// and 51..57; everywhere else the white keys. The last octave ends after
// note 127 (G): what lies past it (its G sharp's place and the last white
// column) is the grey of no key.
//
// White keys are white with a grey line at their left edge and along the
// bottom row; black keys are black. The floater marks a note with a white
// box on a black key (rows 7..12) and a black box on a white key (rows
// 21..27), which both lie inside their key's plain colour.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr SRgb kWhiteKey{0xFF, 0xFF, 0xFF};
constexpr SRgb kBlackKey{0x00, 0x00, 0x00};
constexpr SRgb kEdge{0x80, 0x80, 0x80};
constexpr SRgb kNoKey{0x60, 0x60, 0x60};
constexpr int kWidth = 676;
constexpr int kHeight = 32;
constexpr int kOctave = 63;
constexpr int kWhiteWidth = 9;
constexpr int kBlackHeight = 18;
constexpr int kOctaves = 11;
// The last note's octave ends after its G: white keys C to G, black keys
// C sharp, D sharp and F sharp.
constexpr int kLastWhiteKeys = 5;
constexpr int kLastBlackKeys = 3;

struct SBlack
{
    int fFirst;
    int fLast;
};
constexpr SBlack kBlackKeys[] = {{6, 12}, {15, 21}, {33, 39}, {42, 48}, {51, 57}};

CImage Keyboard()
{
    CImage image(kWidth, kHeight, kNoKey);
    for (int octave = 0; octave < kOctaves; ++octave)
    {
        const int left = octave * kOctave;
        const bool last = octave == kOctaves - 1;
        const int whites = last ? kLastWhiteKeys : 7;
        for (int key = 0; key < whites; ++key)
        {
            const int x = left + key * kWhiteWidth;
            image.FillRect(x, 0, x + kWhiteWidth, kHeight, kWhiteKey);
            image.FillRect(x, 0, x + 1, kHeight, kEdge);
            image.FillRect(x, kHeight - 1, x + kWhiteWidth, kHeight, kEdge);
        }
        const int blacks = last ? kLastBlackKeys : 5;
        for (int key = 0; key < blacks; ++key)
            image.FillRect(left + kBlackKeys[key].fFirst, 0, left + kBlackKeys[key].fLast + 1,
                           kBlackHeight, kBlackKey);
        if (last)
            image.FillRect(left + kBlackKeys[kLastBlackKeys].fFirst, 0, kWidth, kBlackHeight,
                           kNoKey);
    }
    return image;
}

} // namespace

void AddKeyboardImages(CImageSet& set)
{
    set.Add("VMTB", 274, "virtual keyboard", Keyboard());
}

} // namespace NSEditorBitmaps
