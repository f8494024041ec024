#pragma once

namespace NSPlatform
{

// The desktop's own cursors.
enum class EStandardCursor
{
    kArrow,
    kIBeam,
    kWatch
};

} // namespace NSPlatform
