#pragma once

#include "tools/editor-bitmaps/CImage.h"

namespace NSEditorBitmaps
{

// The desktop icons of the two programs: square pictures in the splash
// picture's style (a dark instrument front, "Q5" in large square letters,
// knobs and a cable), the updater's with a download arrow in place of the
// knobs, so the two tell apart at the smallest size.
class CAppIcon
{
public:
    enum class EProgram
    {
        kEditor,
        kUpdater,
    };

    // size x size pixels, 16 to 1024; otherwise std::invalid_argument.
    static CImage Draw(EProgram program, int size);
};

} // namespace NSEditorBitmaps
