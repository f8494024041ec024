#pragma once

// A PATH made of one folder alone, so that a test chooses which desktop
// programs exist; the old PATH comes back when the scope ends.

#include <cstdlib>
#include <string>

class CPathScope
{
public:
    explicit CPathScope(const std::string& path)
    {
        const char* old = std::getenv("PATH");
        fOld = old != nullptr ? old : "";
        ::setenv("PATH", path.c_str(), 1);
    }
    ~CPathScope() { ::setenv("PATH", fOld.c_str(), 1); }
    CPathScope(const CPathScope&) = delete;
    CPathScope& operator=(const CPathScope&) = delete;

private:
    std::string fOld;
};
