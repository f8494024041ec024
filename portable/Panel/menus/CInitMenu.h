#pragma once

#include <string>

// A menu id with its text: a plain record.
struct CInitMenu
{
    int fMenuID = 0;
    std::string fText;
};
