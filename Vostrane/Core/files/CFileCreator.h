#pragma once

#include "Vostrane/Core/files/CUnknownFileType.h"

// The four-character code of the program that made a file.
namespace NSVostrane
{

class CFileCreator : public CUnknownFileType
{
public:
    using CUnknownFileType::CUnknownFileType;
    ~CFileCreator() override = default;
};

} // namespace NSVostrane
