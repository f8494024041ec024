#pragma once

// The program's build number: the documents' converters write it into the
// header text of an older document they convert ("Info=BUILD 320"), and the
// About box shows it after the version.
inline constexpr int kBuildNumber = 320;
