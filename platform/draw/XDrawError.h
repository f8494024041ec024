#pragma once

#include <stdexcept>

namespace NSPlatform
{

// A drawing service could not do its work: a font file that cannot be read, a
// PNG that cannot be written, a surface of an unknown depth.
class XDrawError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace NSPlatform
