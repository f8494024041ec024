#pragma once

#include <string>

namespace NSVostrane
{
class CMedia;
}

// Reads one line of a layout text from the media's position: the bytes up to
// (without) the next carriage return, then every carriage return and line feed
// that follows it, so that CR LF pairs and empty lines disappear. A line feed on
// its own stays part of the line; the last line needs no carriage return; a line
// may be of any length. Returns false, with an empty line, when the position is
// at the media's end. Throws what the media throws.
bool ReadLine(NSVostrane::CMedia& media, std::string& line);
