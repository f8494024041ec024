#include "tests/fakes/CClipboardFake.h"

namespace NSClipboardFake
{

SFake gFake;

void Reset()
{
    gFake = SFake();
}

} // namespace NSClipboardFake

using namespace NSClipboardFake;

bool CClipboard::IsEmpty() const
{
    return gFake.fEmpty;
}

void CClipboard::BeginContextMenuPasteOperation(NSVostrane::CView* view, unsigned char moduleType)
{
    gFake.fPastes.push_back(SPaste{view, moduleType});
}

void CClipboard::DrawSelectionBoxes(CPatchBackground* canvas, bool onlyWhenCurrent)
{
    gFake.fFrames.push_back(SFrames{canvas, onlyWhenCurrent});
}
