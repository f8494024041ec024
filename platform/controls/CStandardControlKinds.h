#pragma once

namespace NSPlatform
{

class CControlRegistry;

// The table of the program's control kinds: which class answers which
// control definition id. One line per kind.
class CStandardControlKinds
{
public:
    static void RegisterAll(CControlRegistry& registry);
};

} // namespace NSPlatform
