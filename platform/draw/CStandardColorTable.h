#pragma once

#include "platform/draw/CColorTable.h"

namespace NSPlatform
{

// The desktop's standard table of 256 colours for 8-bit images: the 6 x 6 x 6
// cube of the component steps FF, CC, 99, 66, 33 and 00 (red slowest, white
// first, black left out) at 0..214, then ten steps EE, DD, BB, AA, 88, 77,
// 55, 44, 22, 11 of red (215..224), green (225..234), blue (235..244) and
// grey (245..254), and black at 255. Made once; main thread only.
class CStandardColorTable
{
public:
    static const CColorTable& Get();
};

} // namespace NSPlatform
