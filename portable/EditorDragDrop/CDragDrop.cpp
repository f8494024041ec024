// The instances of the drag view the editor builds on, made here once so
// that every member of each is compiled with the library.

#include "portable/EditorDragDrop/CDragDrop.h"

#include "Vostrane/Core/views/CGroupView.h"
#include "gui/clipboard/CPageTarget.h"
#include "portable/Panel/CPanel.h"

// The page drag: a knob page of the parameter pages floater dragged onto a
// module panel. The page is a record, not a view, so it never hears of the
// mouse-up.
template class CDragDrop<CPanel const*, CPageTarget const*, NSVostrane::CGroupView*>;
