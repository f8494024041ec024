// The module panels' background pictures ("CBMP", one per module type, under
// the type's bitmap id): a calm grey, a little lighter at the top than at the
// bottom, in a one-pixel bevel (light top and left, dark bottom and right)
// that sets panels apart on the canvas. The panel tints the picture with the
// module colour by scaling each channel by colour / 0xC0, so the greys stay
// near 0xC0: a tinted panel keeps the colour's own tone and the items on it
// stay readable. Each picture is as large as its panel: 256 pixels wide and
// the panel's height in 15-pixel units, as the type's layout gives it.

#include "tools/editor-bitmaps/CImageSet.h"

#include <cstdint>
#include <string>

namespace NSEditorBitmaps
{
namespace
{

constexpr int kPanelWidth = 256;
constexpr int kUnitHeight = 15;
constexpr int kTopGrey = 0xCA;
constexpr int kBottomGrey = 0xB6;
constexpr SRgb kBevelLight{0xE6, 0xE6, 0xE6};
constexpr SRgb kBevelDark{0x78, 0x78, 0x78};

struct SPanelPicture
{
    std::int16_t fBitmapId;
    int fUnits; // the panel's height in 15-pixel units
    char const* fName;
};

// Bitmap id, height and layout name of every module type with a picture:
// the catalogue's types by bitmap id, then the hand-built panels: the name
// bar (one unit) and the drum synthesizer's own panel (nine units), which
// names a bitmap id of its own beside the catalogue's generic drum type.
constexpr SPanelPicture kPictures[] = {
    {356, 3, "SampleHold"},
    {358, 3, "TrackHold"},
    {361, 6, "FilterLP"},
    {363, 4, "Portamento"},
    {364, 4, "SwitchOffset"},
    {366, 10, "FilterC"},
    {368, 8, "FilterA"},
    {370, 8, "FilterH"},
    {373, 4, "Noisea"},
    {377, 3, "Switch1_1"},
    {380, 8, "Allpass"},
    {381, 4, "Resamp"},
    {383, 4, "Wraper"},
    {385, 3, "Diod"},
    {387, 4, "Veldyn"},
    {390, 4, "Dista"},
    {391, 5, "Distb"},
    {393, 8, "Device"},
    {397, 4, "Harmqnt"},
    {398, 4, "Scale3"},
    {399, 4, "Noteq"},
    {401, 4, "AmpProc"},
    {402, 4, "EqPeak"},
    {404, 6, "FormFlt"},
    {405, 13, "Vocoder"},
    {406, 4, "Const"},
    {407, 4, "Clkdiv"},
    {409, 4, "Compare"},
    {423, 3, "OnOff"},
    {424, 4, "Pan"},
    {429, 6, "ClkGen"},
    {440, 7, "EnvAHD"},
    {445, 8, "EnvADSRMod"},
    {533, 4, "Wah"},
    {664, 4, "Flanger"},
    {667, 4, "MetalNoise"},
    {668, 7, "StMixer"},
    {673, 4, "Bode"},
    {683, 3, "MinMax"},
    {687, 5, "EnvH"},
    {690, 5, "EnvDcy"},
    {701, 10, "EnvADBDSR"},
    {704, 7, "EnvADSR"},
    {708, 4, "EnvFol2"},
    {712, 9, "EnvMulti"},
    {713, 9, "EnvAD"},
    {714, 5, "OscF2"},
    {715, 8, "OscB2"},
    {716, 7, "OscC2"},
    {717, 8, "OscD2"},
    {719, 6, "OscA2"},
    {727, 8, "Mix8_1a"},
    {729, 9, "Mix8_1b"},
    {749, 4, "MixS"},
    {750, 4, "Fade1t2"},
    {751, 4, "Fade2t1"},
    {752, 3, "Vca"},
    {753, 4, "Lvladd"},
    {755, 5, "Mix2_1"},
    {756, 6, "Mix4_1a"},
    {757, 6, "Mix4_1b"},
    {758, 10, "Mix4_2"},
    {762, 4, "Am"},
    {763, 4, "Amp"},
    {764, 4, "Mux1_2"},
    {766, 4, "Switch1_2"},
    {768, 6, "Switch1_4"},
    {770, 8, "Mux1_8"},
    {772, 9, "Switch1_8"},
    {774, 4, "Mux2_1"},
    {776, 3, "Switch2_1"},
    {778, 5, "Switch4_1"},
    {780, 9, "Mux8_1"},
    {794, 8, "Switch8_1"},
    {800, 4, "SwitchWin"},
    {801, 9, "XMux8_1"},
    {806, 8, "Counter8"},
    {808, 8, "CounterBin"},
    {816, 4, "FlipFlop"},
    {818, 5, "Gate"},
    {820, 3, "Invert"},
    {822, 4, "LogicDelay"},
    {830, 4, "FxReverb"},
    {833, 4, "LogicPulse"},
    {835, 4, "Unison"},
    {838, 6, "OscKarplus"},
    {840, 7, "LfoF2"},
    {842, 10, "LfoC2"},
    {844, 9, "LfoA2"},
    {848, 8, "ADConv"},
    {850, 8, "DAConv"},
    {852, 6, "FilterHP"},
    {854, 4, "MIDICtrlSend"},
    {856, 4, "MIDIPCSend"},
    {858, 4, "MIDINoteSend"},
    {860, 10, "SeqEvent"},
    {862, 12, "SeqValue"},
    {864, 12, "SeqCtrl"},
    {866, 4, "MIDICtrlRcv"},
    {869, 4, "MIDINoteZone"},
    {870, 4, "MIDINoteRcv"},
    {872, 4, "Compressor"},
    {875, 13, "SeqNote"},
    {879, 6, "KeyQuantizer"},
    {881, 12, "SeqVolt"},
    {884, 3, "Polyin"},
    {885, 4, "Out2"},
    {886, 5, "Out4"},
    {893, 4, "NoteDetector"},
    {895, 3, "LevelConverter"},
    {898, 4, "In2"},
    {899, 5, "In4"},
    {901, 3, "CompareB"},
    {903, 2, "PitchTrack"},
    {905, 9, "Mix8_1Fader"},
    {907, 8, "DelayLine"},
    {910, 8, "OscJun"},
    {911, 10, "OscSinShp"},
    {913, 8, "DXRouter"},
    {917, 8, "EnvAHDMod"},
    {921, 4, "Dly1a"},
    {922, 4, "Dly1b"},
    {923, 4, "Dly2"},
    {924, 6, "Dly4"},
    {925, 4, "DlyA"},
    {926, 6, "DlyB"},
    {927, 4, "DlyClock"},
    {928, 8, "DlyShift"},
    {938, 6, "DlyStereo"},
    {939, 8, "Dly8"},
    {941, 13, "Operator"},
    {942, 6, "OscPH"},
    {948, 5, "Mix2_2"},
    {949, 4, "Mix1_1"},
    {953, 3, "Switch2_1Mom"},
    {954, 4, "Switch1_2Mom"},
    {956, 4, "SwitchOffsetMom"},
    {958, 4, "NoiseGate"},
    {964, 11, "LfoB2"},
    {966, 4, "Phaser"},
    {968, 5, "Mix4_1c"},
    {970, 5, "Mix2_1a"},
    {972, 4, "ModAmount"},
    {974, 6, "OscPerc"},
    {976, 4, "Status"},
    {978, 4, "MonoKeyboard"},
    {980, 4, "PitchDetect"},
    {983, 7, "FltEqLoHi"},
    {984, 6, "FltEqLoMidHi"},
    {986, 7, "Keyboard"},
    {988, 5, "Shape"},
    {989, 6, "Mstosc"},
    {990, 4, "MIDIAutomate"},
    {992, 5, "Saturate"},
    {993, 5, "FltStatic"},
    {997, 5, "PitchShifter"},
    {999, 4, "PitchShuttle"},
    {1002, 5, "RndClkB"},
    {1004, 10, "RndLfoB"},
    {1006, 7, "RndLfoA"},
    {1008, 4, "RndClkA"},
    {1014, 5, "RndClkC"},
    {1018, 6, "RndClkPattern"},
    {1020, 8, "TunedNoise"},
    {1026, 9, "Drum"},
    {510, 1, "NameBar"},
    {395, 9, "DrumSynth"},
};

CImage Background(int units)
{
    const int height = units * kUnitHeight;
    CImage image(kPanelWidth, height);
    for (int y = 0; y < height; ++y)
    {
        // Rounded to the nearest step between the two greys.
        const int span = height > 1 ? height - 1 : 1;
        const int grey = kTopGrey - ((kTopGrey - kBottomGrey) * y * 2 + span) / (2 * span);
        const auto g = static_cast<std::uint8_t>(grey);
        image.FillRect(0, y, kPanelWidth, y + 1, SRgb{g, g, g});
    }
    image.FillRect(0, 0, kPanelWidth, 1, kBevelLight);
    image.FillRect(0, 0, 1, height, kBevelLight);
    image.FillRect(0, height - 1, kPanelWidth, height, kBevelDark);
    image.FillRect(kPanelWidth - 1, 0, kPanelWidth, height, kBevelDark);
    return image;
}

} // namespace

void AddPanelBackgroundImages(CImageSet& set)
{
    for (SPanelPicture const& picture : kPictures)
        set.Add("CBMP", picture.fBitmapId, std::string(picture.fName) + " panel",
                Background(picture.fUnits));
}

} // namespace NSEditorBitmaps
