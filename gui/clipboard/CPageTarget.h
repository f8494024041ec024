#pragma once

// One knob page of the parameter pages floater: the source of a page drag
// onto a module panel. The floater fills the record when a page button is
// pressed; the drag only observes it.
class CPageTarget
{
};
