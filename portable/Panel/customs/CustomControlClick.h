#pragma once

#include "Vostrane/Core/views/CGroupView.h"

// The composite custom controls take a panel click for their child widgets:
// the click at the window-local point reaches the child under it as a new
// single click at the present time with the modifier keys held now, so a
// double click on the panel reaches the child as a second single click.
namespace CustomControlClick
{
void PassToChild(NSVostrane::CGroupView& item, short x, short y);
} // namespace CustomControlClick
