/*
 * Walks the PATH folders from left to right and returns the first candidate that access() reports
 * executable.
 */
#include "tests/editor/xvfb/FindInPath.h"

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

std::string FindInPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "/usr/bin:/bin";
    while (!rest.empty())
    {
        const std::size_t colon = rest.find(':');
        const std::string folder = rest.substr(0, colon);
        // "/a::/b" yields "/a", "" and "/b"; the empty entry is skipped below, not taken as the
        // current folder.
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return {};
}
