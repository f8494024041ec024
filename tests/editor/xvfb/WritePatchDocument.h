#pragma once

#include <string>

// The test fixture's patch document (modules and cables in both areas),
// written at `path` by the editor's own code on a headless desktop of
// 1024 x 768; an empty text when written, else what went wrong.
std::string WritePatchDocument(const std::string& path);
