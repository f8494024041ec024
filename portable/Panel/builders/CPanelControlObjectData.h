#pragma once

#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/builders/CPanelObjectData.h"

#include <memory>
#include <string>

// One control of a layout (a knob, slider or button bound to a parameter).
// The record owns its bitmap; the items made from it use the bitmap without
// owning it, so the record outlives every panel made from it.
class CPanelControlObjectData : public CPanelObjectData
{
public:
    static constexpr int kNoKind = -1; // a record that no block filled
    enum EKind
    {
        kKnob = 0,
        kTextButton = 1,
        kPushButton = 2,
        kIncDecButton = 3,
        kRotatingTextButton = 4,
        kLevelShiftButton = 5,
        kLabelControl = 6,
        kRadioButton = 7,
        kRadioLabelControl = 8,
    };
    static constexpr int kButtonHeight = 14;
    static constexpr int kSlimButtonHeight = 12;

    // "Knob", "ButtonRadio", "ButtonIncDec", "ButtonText", "LevelShift",
    // "EnvCurve", "ButtonFlat", "TextEdit", "ButtonRadioEdit", "ButtonPush".
    static bool IsControl(std::string const& kind);

    void ReadKnob(CPropertyReader const& reader);
    void ReadTextButton(CPropertyReader const& reader);
    void ReadPushButton(CPropertyReader const& reader);
    void ReadIncDecButton(CPropertyReader const& reader);
    void ReadRotatingTextButton(CPropertyReader const& reader);
    void ReadLevelShiftButton(CPropertyReader const& reader);
    void ReadLabelControl(CPropertyReader const& reader);
    void ReadRadioButton(CPropertyReader const& reader);
    void ReadRadioLabelControl(CPropertyReader const& reader);

    int fKind = kNoKind;
    std::string fType; // "Type", or the orientation of radio buttons
    std::string fText;
    int fWidth = 0;
    int fButtonHeight = kButtonHeight;
    std::unique_ptr<NSVostrane::CBitmap32> fBitmap; // from "Image"; none without one
    int fImageCount = 0;
    int fColumns = 0;
    int fRows = 0;

private:
    void ReadStyle(CPropertyReader const& reader, char const* defaultStyle);
};
