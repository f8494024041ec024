#include "tools/panl-gen/CLayoutWriter.h"

#include "gui/Font.h"
#include "platform/draw/CFontCache.h"
#include "platform/draw/CFontFace.h"
#include "platform/draw/CFontTable.h"
#include "portable/Modules/ParamText.h"
#include "tools/panl-gen/GraphClasses.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
constexpr int kRowPixels = 15; // one unit of panel height
constexpr int kTop = 16;       // below the name bar
constexpr int kLeft = 22;      // right of the input column
constexpr int kRight = 234;    // left of the output column
constexpr int kInputX = 4;
constexpr int kOutputX = 240;
constexpr int kConnectorStep = 13; // vertical distance of connectors
constexpr int kButtonHeight = 14;  // a text button, a radio cell
constexpr int kLabelCell = 43;     // a label radio cell's width, which its control fixes
constexpr int kSelectorHeight = 13;
constexpr int kSelectorRight = 236;          // right of the part selectors: above the output column
constexpr int kSelectorChrome = 2 + 9;       // a selector's frame and its drop-down strip
constexpr std::uint8_t kSelectorFace = 0xDE; // Color::kPartSelectorFace, each component

// The width of the text in the font the panel's buttons draw their captions
// in (Font::kSmallButton), as the platform sets it.
int CaptionWidth(std::string const& text)
{
    NSPlatform::CFontFace& face = NSPlatform::CFontCache::Face(
        NSPlatform::CFontTable::NumberForName(Font::kSmallButton.fName), Font::kSmallButton.fSize,
        Font::kSmallButton.GetStyle());
    int width = 0;
    for (char c : text)
        width += face.Glyph(static_cast<std::uint8_t>(c)).advance;
    return width;
}

// The picture strip of a part selector's choices as a layout's pixel text, one
// picture of `width` x `height` per text, top to bottom: the text black on
// the selector's face colour, from one pixel right of the picture's left
// edge, its line centred in the height. The face colour stays exact where
// no ink lies, since the selector keys its transparency on it.
std::string SelectorStrip(std::vector<std::string> const& texts, int width, int height)
{
    NSPlatform::CFontFace& face = NSPlatform::CFontCache::Face(
        NSPlatform::CFontTable::NumberForName(Font::kSmallButton.fName), Font::kSmallButton.fSize,
        Font::kSmallButton.GetStyle());
    const NSPlatform::SFontMetrics& metrics = face.Metrics();
    const int baseline = (height - metrics.ascent - metrics.descent) / 2 + metrics.ascent;
    std::string strip;
    for (std::string const& text : texts)
    {
        std::vector<int> ink(static_cast<std::size_t>(width * height), 0);
        int pen = 1;
        for (char c : text)
        {
            NSPlatform::CFontFace::SGlyph const& glyph = face.Glyph(static_cast<std::uint8_t>(c));
            for (int r = 0; r < glyph.rows; ++r)
                for (int col = 0; col < glyph.width; ++col)
                {
                    const int x = pen + glyph.left + col;
                    const int y = baseline - glyph.top + r;
                    if (x < 0 || x >= width || y < 0 || y >= height)
                        continue;
                    int& cell = ink[static_cast<std::size_t>(y * width + x)];
                    cell = std::max(
                        cell, int(glyph.coverage[static_cast<std::size_t>(r * glyph.width + col)]));
                }
            pen += glyph.advance;
        }
        for (int cover : ink)
        {
            char pixel[8];
            const int grey = kSelectorFace * (255 - cover) / 255;
            std::snprintf(pixel, sizeof pixel, "%02X%02X%02X ", grey, grey, grey);
            strip += pixel;
        }
    }
    return strip;
}

// The width a button needs to show each caption whole on one line: a
// button's caption is centred between its frame's inner edges less one
// pixel on the left (a radio cell's, two on the left and one on the right),
// and a pixel is kept for the ink that reaches past the last advance.
int ButtonWidthFor(std::vector<std::string> const& captions, int least)
{
    int width = least;
    for (std::string const& caption : captions)
        width = std::max(width, CaptionWidth(caption) + 4);
    return width;
}

// The captions less the first word they all begin with ("KBT Off", "KBT
// 25%" become "Off", "25%"): what sets them apart, for a group too wide for
// the panel with the whole texts.
std::vector<std::string> WithoutCommonWord(std::vector<std::string> captions)
{
    if (captions.empty())
        return captions;
    const std::size_t blank = captions[0].find(' ');
    if (blank == std::string::npos)
        return captions;
    const std::string word = captions[0].substr(0, blank + 1);
    for (std::string const& caption : captions)
        if (caption.rfind(word, 0) != 0 || caption.size() == word.size())
            return captions;
    for (std::string& caption : captions)
        caption.erase(0, word.size());
    return captions;
}

std::string Joined(std::vector<std::string> const& captions)
{
    std::string list;
    for (std::size_t i = 0; i < captions.size(); ++i)
        list += (i ? "," : "") + captions[i];
    return list;
}

// Parameters that a module of a type with custom data shows as a label
// button (the user may rename it), or as a label radio group.
bool IsLabelButton(std::string const& name)
{
    return name == "On" || name == "On1" || name == "On2" || name.rfind("On ", 0) == 0 ||
           name.rfind("Inv ", 0) == 0 || name == "Switch" || name == "State" || name == "Dice";
}

bool IsLabelRadio(std::string const& name)
{
    return name == "Source" || name == "Dest";
}

// The text a panel text function shows for a value, made fit for a label
// list: whole words, no commas, no blanks at either end, never empty.
std::string Label(NSVostrane::u8 textId, unsigned value)
{
    char text[ParamText::kTextBufferSize] = {};
    ParamText::GetSingelDependencyTextFunction(textId == 255 ? 0 : textId)(
        static_cast<unsigned char>(value), text);
    std::string label;
    for (char const* c = text; *c; ++c)
        if (*c != ',' && static_cast<unsigned char>(*c) < 0x80 &&
            !(*c == ' ' && (label.empty() || label.back() == ' ')))
            label += *c;
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    // A label must not hold a key that the block leaves out: the first line
    // containing a key is taken as its line.
    for (char const* key : {"Type", "Style", "Image", "Text", "Width"})
        if (label.find(key) != std::string::npos)
            label.clear();
    return label.empty() ? std::to_string(value) : label;
}

std::string Quoted(std::string const& text)
{
    return "\"" + text + "\"";
}

SGraphClass const& ClassOf(SGraphRow const& graph)
{
    SGraphClass const* c = FindGraphClass(graph.fFunction);
    if (c == nullptr)
        throw std::invalid_argument("no custom control of function " +
                                    std::to_string(graph.fFunction));
    return *c;
}

char const* ConnectorType(SConnectorInfo::EKind kind)
{
    switch (kind)
    {
    case SConnectorInfo::EKind::kAudio:
        return "Audio";
    case SConnectorInfo::EKind::kControl:
        return "Control";
    case SConnectorInfo::EKind::kLogic:
        return "Logic";
    }
    return "";
}
} // namespace

CLayoutWriter::CLayoutWriter(SModuleTypeEntry const& entry, std::vector<SGraphRow> graphs,
                             std::vector<std::vector<std::string>> selectors)
    : fEntry(entry), fInfo(*entry.info), fGraphs(std::move(graphs)),
      fSelectors(std::move(selectors)), fX(kLeft), fY(kTop)
{
    std::string record = entry.recordName;
    fName = record.substr(1, record.size() - 1 - std::string("ModuleInfo").size());

    for (SGraphRow const& graph : fGraphs)
    {
        SGraphClass const& c = ClassOf(graph);
        fBottom = std::max(fBottom, graph.fY + c.fHeight);
        fCustomDataSize += c.fCustomDataBytes;
        if (c.fReadsStepSliders)
            for (std::string const& d : graph.fDependencies)
                if (!d.empty() && d[0] != 'S')
                    fStepSliders.insert(static_cast<unsigned>(std::stoul(d)));
    }

    for (unsigned p = 0; p < fInfo.paramCount; ++p)
        WriteControl(p);
    fBottom = std::max(fBottom, fY + fRowHeight);
    CFileObject items = fLayout;
    fLayout = CFileObject();

    int connectors = std::max(fInfo.inputCount, fInfo.outputCount);
    fBottom = std::max(fBottom, kTop + connectors * kConnectorStep);
    int height = (fBottom + kRowPixels - 1) / kRowPixels;
    fLayout.InsertStartMarkerLast("Module:");
    fLayout.InsertPropertyLast("Name", Quoted(fName));
    fLayout.InsertPropertyLast("Tooltip", Quoted(fName));
    fLayout.InsertPropertyLast("Height", std::max(height, 2));
    fLayout.InsertEndMarkerLast();
    items.CopyBlock(0, items.GetLineCount(), fLayout, fLayout.GetLineCount());

    WriteConnectors();
    WriteLeds();
    WritePartSelectors();
    WriteGraphs();
}

std::string CLayoutWriter::GetText() const
{
    std::string text;
    for (std::string const& line : fLayout.Lines())
        text += line + "\r\n";
    return text;
}

void CLayoutWriter::Begin(char const* kind, int codeRef)
{
    fLayout.InsertStartMarkerLast(std::string(kind) + ":");
    fLayout.InsertPropertyLast("ID", fNextId++);
    if (codeRef >= 0)
        fLayout.InsertPropertyLast("CodeRef", codeRef);
}

void CLayoutWriter::Place(int width, int height, int& x, int& y, int gap)
{
    for (;;)
    {
        if (fX + width > kRight && fX > kLeft)
        {
            fX = kLeft;
            // A row that custom controls filled whole moves on by one unit.
            fY += std::max(fRowHeight, kRowPixels);
            fRowHeight = 0;
            continue;
        }
        int right = 0;
        if (IsFree(fX, fY, width, height, right))
            break;
        fX = std::max(fX + 1, right + 4);
    }
    x = fX;
    y = fY;
    fX += width + gap;
    fRowHeight = std::max(fRowHeight, height + 4);
}

bool CLayoutWriter::IsFree(int x, int y, int width, int height, int& right) const
{
    for (SGraphRow const& graph : fGraphs)
    {
        SGraphClass const& c = ClassOf(graph);
        // Two pixels of margin around each custom control.
        if (x < graph.fX + c.fWidth + 2 && graph.fX < x + width + 2 &&
            y < graph.fY + c.fHeight + 2 && graph.fY < y + height + 2)
        {
            right = graph.fX + c.fWidth;
            return false;
        }
    }
    return true;
}

void CLayoutWriter::WriteControl(unsigned param)
{
    SParamInfo const& info = fInfo.params[param];
    std::string name(info.name);
    NSVostrane::u8 text = fEntry.panelText[param];
    bool custom = fInfo.resources->customDataSize != 0;
    unsigned count = info.maximum + 1u;
    int x = 0;
    int y = 0;

    auto common = [&](char const* kind)
    {
        Begin(kind, static_cast<int>(param));
        if (text != 255)
            fLayout.InsertPropertyLast("InfoFunc", text);
        fLayout.InsertPropertyLast("XPos", x);
        fLayout.InsertPropertyLast("YPos", y);
    };

    if (custom && info.maximum == 1 && IsLabelButton(name))
    {
        const int width = ButtonWidthFor({name}, 43);
        Place(width, kButtonHeight, x, y);
        common("TextEdit");
        fLayout.InsertPropertyLast("Width", width);
        if (info.momentary)
            fLayout.InsertPropertyLast("Type", Quoted("Push"));
        fLayout.InsertPropertyLast("Text", Quoted(name));
        fCustomDataSize += 10;
    }
    else if (custom && IsLabelRadio(name))
    {
        // Cells of 43 x 14 that share their borders, in as many rows as the
        // panel's width asks for, every row full.
        int columns = static_cast<int>(count);
        while (columns > 1 && (columns * (kLabelCell - 1) + 1 > kRight - kLeft ||
                               static_cast<int>(count) % columns != 0))
            --columns;
        const int rows = static_cast<int>(count) / columns;
        Place(columns * (kLabelCell - 1) + 1, rows * (kButtonHeight - 1) + 1, x, y);
        common("ButtonRadioEdit");
        fLayout.InsertPropertyLast("ButtonColumns", columns);
        fLayout.InsertPropertyLast("ButtonRows", rows);
        std::string labels;
        for (unsigned v = 0; v < count; ++v)
            labels += (v ? "," : "") + std::to_string(v + 1);
        fLayout.InsertPropertyLast("Text", Quoted(labels));
        fCustomDataSize += 3 + 7 * static_cast<int>(count);
    }
    else if (fStepSliders.count(param) != 0)
    {
        // Step sliders stand side by side, one pixel apart.
        Place(11, 75, x, y, 1);
        common("Knob");
        fLayout.InsertPropertyLast("Type", Quoted("SeqSlider"));
    }
    else if (info.maximum == 1)
    {
        const std::string label = Label(text, 1);
        const int width = ButtonWidthFor({label}, 28);
        Place(width, kButtonHeight, x, y);
        common("ButtonText");
        fLayout.InsertPropertyLast("Width", width);
        if (info.momentary)
            fLayout.InsertPropertyLast("Type", Quoted("Push"));
        fLayout.InsertPropertyLast("Text", Quoted(label));
    }
    else if (info.maximum <= 5)
    {
        std::vector<std::string> labels;
        for (unsigned v = 0; v < count; ++v)
            labels.push_back(Label(text, v));
        const int n = static_cast<int>(count);
        const auto rowWidth = [n](int cell) { return n * (cell - 1) + 1; };
        int width = ButtonWidthFor(labels, count <= 3 ? 28 : 24);
        if (rowWidth(width) > kRight - kLeft)
        {
            labels = WithoutCommonWord(labels);
            width = ButtonWidthFor(labels, count <= 3 ? 28 : 24);
        }
        if (rowWidth(width) <= kRight - kLeft)
        {
            Place(rowWidth(width), kButtonHeight, x, y);
            common("ButtonRadio");
            fLayout.InsertPropertyLast("Orientation", Quoted("Horizontal"));
            fLayout.InsertPropertyLast("ButtonWidth", width);
            fLayout.InsertPropertyLast("ButtonCount", n);
            fLayout.InsertPropertyLast("Text", Quoted(Joined(labels)));
        }
        else
        {
            // A row too wide for the panel becomes one button that steps
            // through the texts.
            width = std::min(width, kRight - kLeft);
            Place(width, kButtonHeight, x, y);
            common("ButtonFlat");
            fLayout.InsertPropertyLast("Width", width);
            fLayout.InsertPropertyLast("Text", Quoted(Joined(labels)));
        }
    }
    // Up to 17 values (off and sixteen choices) a flat button steps through
    // the texts; longer ranges are knobs.
    else if (info.maximum <= 16)
    {
        std::vector<std::string> labels;
        for (unsigned v = 0; v < count; ++v)
            labels.push_back(Label(text, v));
        const int width = std::min(ButtonWidthFor(labels, 40), kRight - kLeft);
        Place(width, kButtonHeight, x, y);
        common("ButtonFlat");
        fLayout.InsertPropertyLast("Width", width);
        fLayout.InsertPropertyLast("Text", Quoted(Joined(labels)));
    }
    else
    {
        bool small = name.size() > 2 && name.compare(name.size() - 2, 2, " M") == 0;
        Place(small ? 20 : 24, 26, x, y);
        common("Knob");
        fLayout.InsertPropertyLast("Type", Quoted(small ? "Small" : "Medium"));
    }
    End();
}

void CLayoutWriter::WriteConnectors()
{
    for (unsigned i = 0; i < fInfo.inputCount; ++i)
    {
        Begin("Input", static_cast<int>(i));
        fLayout.InsertPropertyLast("XPos", kInputX);
        fLayout.InsertPropertyLast("YPos", kTop + static_cast<int>(i) * kConnectorStep);
        fLayout.InsertPropertyLast("Type", Quoted(ConnectorType(fEntry.inputs[i].kind)));
        if (fEntry.inputs[i].dynamic)
            fLayout.InsertPropertyLast("Bandwidth", Quoted("Dynamic"));
        End();
    }
    for (unsigned i = 0; i < fInfo.outputCount; ++i)
    {
        Begin("Output", static_cast<int>(i));
        fLayout.InsertPropertyLast("XPos", kOutputX);
        fLayout.InsertPropertyLast("YPos", kTop + static_cast<int>(i) * kConnectorStep);
        fLayout.InsertPropertyLast("Type", Quoted(ConnectorType(fEntry.outputs[i].kind)));
        if (fEntry.outputs[i].dynamic)
            fLayout.InsertPropertyLast("Bandwidth", Quoted("Dynamic"));
        End();
    }
}

void CLayoutWriter::WriteLeds()
{
    // LED n of the type's table is the panel's LED n: group n, the only LED of it.
    for (unsigned n = 0; n < fInfo.ledCount; ++n)
    {
        bool meter = std::string(fInfo.leds[n].name, 2) == "VU";
        Begin(meter ? "MiniVU" : "Led", 0);
        fLayout.InsertPropertyLast("GroupId", static_cast<int>(n));
        fLayout.InsertPropertyLast("XPos", 160 + 10 * static_cast<int>(n));
        // A meter is 16 pixels high: from the panel's top edge, it ends
        // where the first row of controls begins.
        fLayout.InsertPropertyLast("YPos", meter ? 0 : 3);
        if (!meter)
            fLayout.InsertPropertyLast("Type", Quoted("Yellow"));
        End();
    }
}

void CLayoutWriter::WritePartSelectors()
{
    int right = kSelectorRight;
    for (unsigned n = 0; n < fInfo.partSelectorCount; ++n)
    {
        static const std::vector<std::string> kNone;
        std::vector<std::string> const& texts = n < fSelectors.size() ? fSelectors[n] : kNone;
        // One pixel is kept left of the text and one for the ink that reaches
        // past the last advance, as on the buttons.
        int pictureWidth = 0;
        for (std::string const& text : texts)
            pictureWidth = std::max(pictureWidth, CaptionWidth(text) + 2);
        const int pictureHeight = kSelectorHeight - 2;
        const int width = std::max(36, pictureWidth + kSelectorChrome);
        Begin("PartSelector", static_cast<int>(n));
        fLayout.InsertPropertyLast("XPos", right - width);
        fLayout.InsertPropertyLast("YPos", 1);
        fLayout.InsertPropertyLast("Width", width);
        fLayout.InsertPropertyLast("Height", kSelectorHeight);
        // "Image" before "ImageWidth": a property is the first line holding
        // its key.
        if (!texts.empty())
        {
            fLayout.InsertPropertyLast("Image",
                                       Quoted(SelectorStrip(texts, pictureWidth, pictureHeight)));
            fLayout.InsertPropertyLast("ImageWidth", pictureWidth);
            fLayout.InsertPropertyLast("ImageCount", static_cast<int>(texts.size()));
        }
        End();
        right -= width + 4;
    }
}

void CLayoutWriter::WriteGraphs()
{
    for (SGraphRow const& graph : fGraphs)
    {
        Begin("Graph", -1);
        fLayout.InsertPropertyLast("XPos", graph.fX);
        fLayout.InsertPropertyLast("YPos", graph.fY);
        fLayout.InsertPropertyLast("Graph Func", graph.fFunction);
        std::string list;
        for (std::string const& d : graph.fDependencies)
            list += (list.empty() ? "" : ",") + d;
        fLayout.InsertPropertyLast("Dependencies", Quoted(list));
        End();
    }
}
