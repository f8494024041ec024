#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/items/CPanelItem.h"
#include "portable/Panel/items/TContainerCache.h"
#include "portable/Panel/parts/CFrameButtonGUI.h"

#include <memory>
#include <string>
#include <vector>

namespace NSVostrane
{
class CBitmap32;
}
class CMenuFloater;
class CSelectorContainerInterface;

// The part selector of a module panel: a framed face that shows one picture
// of a strip (the part's value) with a drop-down mark, and opens the picture
// popup (CMenuFloater) on a click. It reads its value from its container and
// sends a choice to it as a request; it never touches the model. The
// superview must implement CSelectorContainerInterface: the constructor
// registers the selector there. The selector owns its popup and its
// pictures; the popup's window is made when first needed (a click, or
// GetFloater), since most selectors are never opened. Main thread only.
class CSelectorView : public CPanelItem
{
public:
    // Frame states and size of the face (CFrameButtonGUI): released, pressed.
    static constexpr CFrameButtonGUI::EButtonState kIdle = CFrameButtonGUI::kUp;
    static constexpr CFrameButtonGUI::EButtonState kUp = CFrameButtonGUI::kUp;
    static constexpr CFrameButtonGUI::EButtonState kDown = CFrameButtonGUI::kDown;
    static constexpr CFrameButtonGUI::EFrameSize kSize = CFrameButtonGUI::kFrameNarrow;

    // x, y: the position on the panel; width, height: the face's size;
    // menuOffset: how far right of the selector's left edge the popup opens
    // (pixels). Value 0, no popup until AddMenuItems.
    CSelectorView(NSVostrane::CGroupView* parent, short x, short y, short width, short height,
                  short menuOffset);
    ~CSelectorView() override;

    // Released over the popup, the picture under the mouse is chosen; a popup
    // left open takes the mouse capture until a click chooses or closes.
    void Release() override;
    void MouseEntered() override;
    void MouseExited() override;
    // Hides the popup.
    void CaptureLost() override;
    void Draw() override;
    // Shows the container's value; a value without a picture changes nothing.
    void UpdateGraphics() override;
    // Opens the popup below the selector (above it when the main screen ends
    // first) with the current picture highlighted; false while the selector
    // already holds the mouse capture.
    bool OnClick(short x, short y) override;

    // Cuts the strip into count pictures of equal height, one per value (a
    // count below 1 counts as 1; rows left over at the bottom are not used),
    // and gives the selector a new popup of them with a one-pixel border. The
    // strip is only read. A failure leaves the selector without a popup and
    // passes on.
    void AddMenuItems(NSVostrane::CBitmap32 const* strip, int count);
    // One more item of the popup; nothing while there is no popup. The
    // picture is not owned: the caller keeps it alive with the selector.
    // Makes the popup's window (see GetFloater).
    void AddMenuItem(unsigned long bitmapID, std::string text);
    void AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text);
    // The popup's choice: asks the container for the change, then raises the
    // change request (CPanelItem::ForceSetup).
    void MenuClosed(unsigned char index);
    // The superview as the selector container, or none.
    CSelectorContainerInterface* GetContainer() const;

    NSVostrane::u8 GetValue() const { return fValue; }
    // The popup, or none (observed); its window is made on the first call
    // after AddMenuItems. Throws std::bad_alloc when the window system
    // refuses the window; the selector then stays without it and the next
    // call tries again.
    CMenuFloater* GetFloater();
    std::size_t CountPictures() const { return fBitmaps.size(); }
    // Picture i, or none past the list (observed).
    NSVostrane::CBitmap32 const* GetPicture(std::size_t i) const;
    CFrameButtonGUI const& GetGUI() const { return fGUI; }

private:
    void ShowPicture();

    // Declared first so that they outlive the face and the popup, which
    // show them.
    std::vector<std::unique_ptr<NSVostrane::CBitmap32>> fBitmaps;
    CFrameButtonGUI fGUI;
    NSVostrane::u8 fValue = 0;
    // Made from fBitmaps by GetFloater while fHasPopup.
    std::unique_ptr<CMenuFloater> fFloater;
    bool fHasPopup = false;
    unsigned short fItemWidth = 0;
    unsigned short fItemHeight = 0;
    NSVostrane::s16 fMenuOffset;
    TContainerCache<CSelectorContainerInterface> fContainer;
};
