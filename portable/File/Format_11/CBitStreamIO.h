#pragma once

#include "portable/File/Format_11/CBitStreamI.h"
#include "portable/File/Format_11/CBitStreamO.h"

#include <cstdint>
#include <span>

// A reader and a writer over the same bytes and size, each with its own
// position, both starting at 0. The bounds are those of the two streams.
class CBitStreamIO
{
public:
    explicit CBitStreamIO(std::span<std::uint8_t> buffer) : fReader(buffer), fWriter(buffer) {}

    CBitStreamI& Reader() { return fReader; }
    CBitStreamO& Writer() { return fWriter; }

private:
    CBitStreamI fReader;
    CBitStreamO fWriter;
};
