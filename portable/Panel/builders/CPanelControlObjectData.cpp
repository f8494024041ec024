/*
 * Fills a control record from one layout block, with a separate reader for each kind of control.
 * Each reader loads the common panel data first, then sets fKind and the fields that kind uses.
 * The fields are shared between kinds, so fKind tells how to take them: fType, for example, holds
 * the "Orientation" of a radio button but the "Type" of a knob.
 */
#include "portable/Panel/builders/CPanelControlObjectData.h"

#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/StringToBitmap.h"

#include <vector>

// The match is exact and case-sensitive. CMBGeneric uses it to choose the blocks whose parameters
// get a text function, so a kind left out here gets none there.
bool CPanelControlObjectData::IsControl(std::string const& kind)
{
    return kind == "Knob" || kind == "ButtonRadio" || kind == "ButtonIncDec" ||
           kind == "ButtonText" || kind == "LevelShift" || kind == "EnvCurve" ||
           kind == "ButtonFlat" || kind == "TextEdit" || kind == "ButtonRadioEdit" ||
           kind == "ButtonPush";
}

void CPanelControlObjectData::ReadStyle(CPropertyReader const& reader, char const* defaultStyle)
{
    std::string style = reader.GetQuotedProperty("Style", defaultStyle);
    // Only the exact word "Slim" gives the low button; a missing or unknown style gives the normal
    // height, whichever default the caller passes.
    fButtonHeight = style == "Slim" ? kSlimButtonHeight : kButtonHeight;
}

void CPanelControlObjectData::ReadKnob(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kKnob;
    fType = reader.GetQuotedProperty("Type", "");
}

void CPanelControlObjectData::ReadTextButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kTextButton;
    fWidth = reader.GetProperty("Width", 0);
    fText = reader.GetQuotedProperty("Text", "");
    fType = reader.GetQuotedProperty("Type", "");
    ReadStyle(reader, "");
    std::string image = reader.GetQuotedProperty("Image", "");
    fBitmap = StringToBitmap(image, reader.GetProperty("ImageWidth", 0));
}

void CPanelControlObjectData::ReadPushButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kPushButton;
    fWidth = reader.GetProperty("Width", 0);
    ReadStyle(reader, "");
    fText = reader.GetQuotedProperty("Text", "");
}

void CPanelControlObjectData::ReadIncDecButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kIncDecButton;
    fType = reader.GetQuotedProperty("Type", "");
}

void CPanelControlObjectData::ReadRotatingTextButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kRotatingTextButton;
    fWidth = reader.GetProperty("Width", 0);
    ReadStyle(reader, "Normal");
    fText = reader.GetQuotedProperty("Text", "");
    std::string image = reader.GetQuotedProperty("Image", "");
    fBitmap = StringToBitmap(image, reader.GetProperty("ImageWidth", 0));
    fImageCount = reader.GetProperty("ImageCount", 0);
}

void CPanelControlObjectData::ReadLevelShiftButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kLevelShiftButton;
}

void CPanelControlObjectData::ReadLabelControl(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kLabelControl;
    fWidth = reader.GetProperty("Width", 0);
    // A width given as 0 and a missing one look the same here, and both become 43.
    if (fWidth == 0)
        fWidth = 43;
    fText = reader.GetQuotedProperty("Text", "");
    fType = reader.GetQuotedProperty("Type", "Check");
}

void CPanelControlObjectData::ReadRadioButton(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kRadioButton;
    fType = reader.GetQuotedProperty("Orientation", "");
    fWidth = reader.GetProperty("ButtonWidth", 0);
    fText = reader.GetQuotedProperty("Text", "");
    ReadStyle(reader, "");
    int count = reader.GetProperty("ButtonCount", 0);
    std::string image = reader.GetQuotedProperty("Image", "");
    // A missing "ImageWidth" is passed on as -1 here, while the text and rotating buttons pass 0.
    fBitmap = StringToBitmap(image, reader.GetProperty("ImageWidth", -1));

    if (fType == "Vertical")
    {
        // The count runs along the orientation: four buttons make 1 column by 4 rows when vertical
        // and 4 by 1 when horizontal.
        fColumns = 1;
        fRows = count;
    }
    else if (fType == "Horizontal")
    {
        fColumns = count;
        fRows = 1;
    }
    else
    {
        // Any other orientation, a missing one included, gets a fixed grid of two columns and one
        // row, and "ButtonCount" is not used.
        fColumns = 2;
        fRows = 1;
    }

    // A vertical row takes its labels bottom up: the layout lists them top
    // down, so the record carries them reversed.
    if (fType == "Vertical" && image.empty() && !fText.empty())
    {
        std::string text = fText;
        // One trailing comma is dropped, as it would otherwise become an empty label at the front
        // after reversing: "A,B,C," turns into "C,B,A".
        if (text.back() == ',')
            text.pop_back();
        std::vector<std::string> labels;
        std::size_t start = 0;
        for (;;)
        {
            std::size_t comma = text.find(',', start);
            // For the last label comma is npos, and substr cuts the huge length down to what is
            // left of the text. Empty labels between commas are kept, so the others stay with
            // their buttons.
            labels.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        fText.clear();
        for (auto label = labels.rbegin(); label != labels.rend(); ++label)
        {
            // The comma goes before every label but the first written, so the result has no
            // trailing one.
            if (label != labels.rbegin())
                fText += ',';
            fText += *label;
        }
    }
}

void CPanelControlObjectData::ReadRadioLabelControl(CPropertyReader const& reader)
{
    ReadPanelObjectData(reader);
    fKind = kRadioLabelControl;
    // A missing column or row count stays -1, which tells it apart from a given 0.
    fColumns = reader.GetProperty("ButtonColumns", -1);
    fRows = reader.GetProperty("ButtonRows", -1);
    fText = reader.GetQuotedProperty("Text", "");
}
