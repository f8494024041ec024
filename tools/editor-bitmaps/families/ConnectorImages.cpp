// The connector strips: two frames of 11 by 11 pixels side by side, the free
// connector (x 0 to 10) and the connector in a cable tree (x 11 to 21), one
// strip a signal kind and direction. An input is a round socket on the key
// colour, which its frames' bottom-left pixels carry (inputs are drawn with
// that colour transparent); an output is an opaque square with a socket.
// A connector in a cable tree shows a plug in its socket.

#include "tools/editor-bitmaps/CImageSet.h"

namespace NSEditorBitmaps
{
namespace
{

constexpr int kFrame = 11;
constexpr SRgb kKey{0xFF, 0x00, 0xFF};
constexpr SRgb kHole{0x10, 0x10, 0x10};
constexpr SRgb kEdge{0x30, 0x30, 0x30};

// Audio red, control blue, logic yellow, logic at audio rate orange.
constexpr SRgb kAudio{0xD8, 0x20, 0x20};
constexpr SRgb kControl{0x28, 0x48, 0xD8};
constexpr SRgb kLogic{0xE8, 0xD0, 0x20};
constexpr SRgb kTurboLogic{0xF0, 0x80, 0x10};

SRgb Darker(SRgb c)
{
    return SRgb{static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2),
                static_cast<std::uint8_t>(c.b / 2)};
}

SRgb Lighter(SRgb c)
{
    return SRgb{static_cast<std::uint8_t>(c.r + (0xFF - c.r) / 2),
                static_cast<std::uint8_t>(c.g + (0xFF - c.g) / 2),
                static_cast<std::uint8_t>(c.b + (0xFF - c.b) / 2)};
}

// The pixels of the frame at `left` within `radius` of its centre (5, 5),
// squared distances compared so that every radius is symmetric.
void Disc(CImage& image, int left, int radius, SRgb colour)
{
    for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
        {
            const int dx = x - 5, dy = y - 5;
            if (dx * dx + dy * dy <= radius * radius + 1)
                image.SetPixel(left + x, y, colour);
        }
}

// The socket and, in the second frame, the plug.
void Socket(CImage& image, SRgb colour)
{
    for (int frame = 0; frame < 2; ++frame)
    {
        const int left = frame * kFrame;
        Disc(image, left, 3, kHole);
        if (frame == 1)
            Disc(image, left, 1, Lighter(colour));
    }
}

CImage Input(SRgb colour)
{
    CImage image(2 * kFrame, kFrame, kKey);
    for (int frame = 0; frame < 2; ++frame)
    {
        Disc(image, frame * kFrame, 5, kEdge);
        Disc(image, frame * kFrame, 4, colour);
    }
    Socket(image, colour);
    return image;
}

CImage Output(SRgb colour)
{
    CImage image(2 * kFrame, kFrame, colour);
    for (int frame = 0; frame < 2; ++frame)
        image.FrameRect(frame * kFrame, 0, frame * kFrame + kFrame, kFrame, Darker(colour));
    Socket(image, colour);
    return image;
}

} // namespace

void AddConnectorImages(CImageSet& set)
{
    set.Add("VMTB", 208, "audio output", Output(kAudio));
    set.Add("VMTB", 209, "audio input", Input(kAudio));
    set.Add("VMTB", 218, "logic output", Output(kLogic));
    set.Add("VMTB", 219, "control output", Output(kControl));
    set.Add("VMTB", 224, "logic input", Input(kLogic));
    set.Add("VMTB", 225, "control input", Input(kControl));
    set.Add("VMTB", 845, "logic output at audio rate", Output(kTurboLogic));
    set.Add("VMTB", 846, "logic input at audio rate", Input(kTurboLogic));
}

} // namespace NSEditorBitmaps
