#pragma once

#include "Vostrane/Core/images/TBitmapID.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "messages/NSFile_V7/EContext.h"
#include "portable/Panel/items/CPanelItem.h"

class CPanel;

// A light on a module panel: the plain ("Yellow") light, which shows
// nothing, and the base of the lit lights and the level meters. An LED only
// stores the value the panel gives it and draws it; whoever sets a value
// redraws the item (the panel does), except where a subclass says. It joins
// its panel's LED list when built and is numbered by its place there; it
// stays in the list until the panel goes. Main thread only.
class CPnlLed : public CPanelItem
{
public:
    // The values the instrument reports for a light.
    enum ELedColor : unsigned short
    {
        kLedOff = 0,
        kLedLevel1 = 1,
        kLedLevel2 = 2,
        kLedLevel3 = 3
    };

    // group: the layout's LED group id.
    CPnlLed(CPanel* panel, int x, int y, unsigned short group);
    ~CPnlLed() override;

    // Shows nothing.
    void Draw() override;
    // Only when this LED is the current mouse view: the panel's knob menu
    // of the LED (CPanel::LedDoContextMenu) at the point.
    void DoContextMenu(NSVostrane::CLocalPoint const& point) override;

    virtual void SetColor(ELedColor color);
    // Values 0 to 3 go to SetColor; larger values are ignored.
    virtual void SetValue(unsigned short value);

    // The panel's area.
    NSFile_V7::EContext GetContext() const;
    // The panel's module id.
    NSVostrane::u8 GetModuleId() const;
    // The position in the panel's LED list.
    NSVostrane::u16 GetLedNo() const;
    NSVostrane::u16 GetGroup() const { return fGroup; }
    // Set for the level meters: a group holding one is a multi-LED group.
    bool IsMultiLed() const { return fMultiLed != 0; }

protected:
    // Draws the whole image, opaque, at the item's top-left corner.
    void DrawImage(NSVostrane::TBitmapID const& image);

    NSVostrane::TBitmapID fLitBitmap{0};
    NSVostrane::TBitmapID fUnlitBitmap{0};
    NSVostrane::u16 fMultiLed = 0;

private:
    NSVostrane::u16 fGroup;
    CPanel* fPanel;
};
