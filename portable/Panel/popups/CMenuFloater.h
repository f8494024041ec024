#pragma once

#include "Vostrane/Core/geometry/CGlobalRect.h"
#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Panel/popups/CPopupWindow.h"

#include <memory>
#include <string>

namespace NSVostrane
{
class CBitmap32;
}
class CMenuView;
class CSelectorView;

// The picture popup of a part selector: a popup window holding one
// CMenuView, sized to its items (itemWidth + 2 border by count x itemHeight
// + 2 border pixels), which the user cannot resize. A control window:
// quitting neither asks it nor closes it. The selector owns the floater and
// outlives it; the floater owns its view. Main thread only.
class CMenuFloater : public CPopupWindow
{
public:
    // Throws std::bad_alloc when the window system refuses the window.
    CMenuFloater(CSelectorView* selector, unsigned short itemWidth, unsigned short itemHeight,
                 unsigned short border);
    ~CMenuFloater() override;

    // One more item (the text is not shown); the view is resized to the
    // items. The picture is observed and must outlive the floater.
    void AddMenuItem(NSVostrane::CBitmap32 const* picture, std::string text);
    void AddMenuItem(unsigned long bitmapID, std::string text);
    // Minimum and maximum are the size of the items: no resizing.
    void GetMinMaxSize(NSVostrane::s16* minWidth, NSVostrane::s16* minHeight,
                       NSVostrane::s16* maxWidth, NSVostrane::s16* maxHeight) override;
    // The screen rectangle of that size with its top-left at (h, v).
    void GetShowRect(short h, short v, NSVostrane::CGlobalRect& rect) const;
    void SetSelectedId(unsigned char id);
    // The view takes the mouse capture unless it holds it.
    void SetCapture();
    // The view's Release: the item under the mouse is chosen.
    void ForwardRelease();
    int GetSelectedId() const;
    CMenuView* GetMenuView() const { return fMenuView.get(); }
    NSVostrane::u8 GetItemCount() const { return fItemCount; }

private:
    NSVostrane::s16 GetWidth() const;
    NSVostrane::s16 GetHeight() const;

    std::unique_ptr<CMenuView> fMenuView;
    NSVostrane::u8 fItemCount = 0;
    NSVostrane::u16 fItemHeight;
    NSVostrane::u16 fItemWidth;
    NSVostrane::u16 fBorder;
};
