#pragma once

#include "portable/Panel/customs/CPnlCustom.h"
#include "portable/Panel/parts/CTextViewGUI.h"

#include <string>

class CPanel;

// The base of the value texts: a text view that re-reads its text when a
// dependency changed, redrawing only when the text itself changed. A text
// with two or more modes cycles through them on clicks; the mode is kept as
// one byte of custom data. Main thread only.
class CPnlInfoTextABC : public CPnlCustom
{
public:
    // modeCount 1: no modes. width, height: the item's size.
    CPnlInfoTextABC(CPanel* panel, int x, int y, NSVostrane::u8 modeCount, int width, int height);
    ~CPnlInfoTextABC() override;

    void Draw() override;
    void UpdateGraphics() override;
    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;

    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    // Takes the mode byte; a missing byte or a mode outside the mode count
    // leaves the text as it is.
    void SetCustomData(NSFile_V7::CCustomData const& data) override;
    void GetCustomData(NSFile_V7::CCustomData& data) const override;

    // The text to show now.
    virtual void GetText(std::string& text) const = 0;

    void SetWidth(short width);
    NSVostrane::u8 GetCurrentMode() const { return fCurrentMode; }
    NSVostrane::u8 GetModeCount() const { return fModeCount; }

protected:
    CTextViewGUI& TextPart() { return fText; }
    // Requests the next mode: false when the text has no modes.
    bool HandleClick();

private:
    CTextViewGUI fText;
    bool fForcedUpdate = false;
    NSVostrane::u8 fCurrentMode = 0;
    NSVostrane::u8 fRequestedMode = 0;
    NSVostrane::u8 fModeCount;
    int fWidth;
    int fHeight;
};
