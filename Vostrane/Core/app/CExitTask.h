#pragma once

// Work to do when the program ends, registered with the application (which
// does not own it). Nothing in the programs registers one or runs them.
namespace NSVostrane
{

class CExitTask
{
public:
    virtual void DoCleanup() = 0;
    virtual ~CExitTask() = default;
};

} // namespace NSVostrane
