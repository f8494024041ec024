#pragma once

#include "portable/Utility/XDrovakBase.h"

namespace Format_11
{
// A version-11 stream item or filter task lies outside what the stream
// filter's tables hold (a module id of 128 or more, a type of 220 or more, a
// context above 2, a full task list, a reorder map too long, a map naming a
// value the stream does not hold). Inside a section's Parse it fails that
// section; from a task registration it reaches the caller.
class XStreamRefused : public XDrovakBase
{
public:
    XStreamRefused() : XDrovakBase("Stream content outside the filter's tables") {}
};
} // namespace Format_11
