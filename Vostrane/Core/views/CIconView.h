#pragma once

#include "Vostrane/Core/views/CView.h"

// Shows one of the platform's standard alert icons scaled into the view's
// rectangle. The icon values are those of the alert kinds; any value but
// kNote, kCaution and kNone shows the stop icon. Transparent: what lies
// behind the icon is drawn first.
namespace NSVostrane
{

class CDialogItemInfo;

class CIconView : public CView
{
public:
    enum EIcon : s32
    {
        kStop = 10,
        kNote = 11,
        kCaution = 12,
        kNone = 13
    };

    // The icon starts as kNone.
    CIconView(CGroupView* parent, const CDialogItemInfo* item);

    // Stores it; the caller invalidates.
    void SetIcon(EIcon icon) { fIcon = icon; }
    EIcon GetIcon() const { return fIcon; }

    void Draw() override;

private:
    EIcon fIcon = kNone;
};

} // namespace NSVostrane
