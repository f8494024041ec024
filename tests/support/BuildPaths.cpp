#include "tests/support/BuildPaths.h"

// Q5_SOURCE_DIR and Q5_BINARY_DIR are given to this source alone.

namespace NSTestSupport
{

const char* SourceDir()
{
    return Q5_SOURCE_DIR;
}

const char* BinaryDir()
{
    return Q5_BINARY_DIR;
}

} // namespace NSTestSupport
