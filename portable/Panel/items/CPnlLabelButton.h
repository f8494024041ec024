#pragma once

#include "portable/Panel/CCustomDataInterface.h"
#include "portable/Panel/items/CPnlControl.h"
#include "portable/Panel/parts/CTextButtonGUI.h"

#include <memory>
#include <optional>
#include <string>

// A two-state text button, 14 pixels high, momentary or toggling, whose
// caption is the module's name for its parameter. The name is kept in the
// module's custom data, one record per button:
//   1, 8 (the length of what follows), the parameter number, the name in 7
//   bytes, zero-filled.
// Applying a record sets the name as the module's name for the parameter
// (when the panel has a module); a short record, or one for another
// parameter, changes nothing. A control whose maximum is 0 requests
// nothing.
class CPnlLabelButton : public CPnlControl, public CCustomDataInterface
{
public:
    static constexpr int kNameLength = 7;

    CPnlLabelButton(NSVostrane::CGroupView* parent, int x, int y, int width,
                    std::string const& text, bool push);
    ~CPnlLabelButton() override;

    // The record with the name a rename asks for while it is asked (see
    // DoChangeName), else as GetCustomData.
    bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) override;
    // The record with the name the button holds.
    void GetCustomData(NSFile_V7::CCustomData& data) const override;
    void SetCustomData(NSFile_V7::CCustomData const& data) override;
    virtual void GetText(std::string& text) const { text = fName; }

    bool CanChangeName() const override { return true; }
    // Asks the patch window's label dialog ("Param name", 7 characters) at
    // the button's top-left corner; a confirmed, different name goes out as
    // the module's custom data (one undo step, whose undo holds the name as
    // it was) and becomes the caption. Off a patch window nothing is asked.
    void DoChangeName(NSVostrane::CLocalPoint const& point) override;

    bool OnClick(short x, short y) override;
    bool OnSecondClick(short x, short y) override;
    // With push set, asks for 0 after the container's release.
    void OnRelease() override;
    void MouseEntered() override;
    void MouseExited() override;
    void Draw() override;
    // Reads the name from the container and shows it with the state.
    void UpdateGraphics() override;

    CTextButtonGUI const* GetGui() const { return fGui.get(); }

private:
    void WriteRecord(NSFile_V7::CCustomData& data, std::string const& name) const;

    std::string fName;
    // Set only while a rename asks its container for the change.
    std::optional<std::string> fRequestedName;
    bool fPush;
    std::unique_ptr<CTextButtonGUI> fGui;
};
