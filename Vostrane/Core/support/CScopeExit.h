#pragma once

#include <exception>
#include <utility>

namespace NSVostrane
{

// Runs a restore when the scope that holds the guard ends, by return or by
// exception, unless Dismiss was called first: state set for the length of a
// call is put back once, on every way out.
//
// A restore that throws on a normal exit passes its exception on, as the
// same code written after the call would. While an exception is already
// leaving the scope, a second one from the restore would end the program:
// then the first exception goes on and the restore's is dropped.
//
// Neither copied nor moved: the guard belongs to the scope it was made in.
template <class TRestore> class CScopeExit
{
public:
    explicit CScopeExit(TRestore restore)
        : fRestore(std::move(restore)), fExceptionsAtEntry(std::uncaught_exceptions())
    {
    }

    ~CScopeExit() noexcept(false)
    {
        if (!fArmed)
            return;
        if (std::uncaught_exceptions() == fExceptionsAtEntry)
        {
            fRestore();
            return;
        }
        try
        {
            fRestore();
        }
        catch (...)
        {
            // A destructor during unwinding: a second exception would terminate.
        }
    }

    CScopeExit(const CScopeExit&) = delete;
    CScopeExit& operator=(const CScopeExit&) = delete;

    // The restore will not run.
    void Dismiss() noexcept { fArmed = false; }

private:
    TRestore fRestore;
    int fExceptionsAtEntry;
    bool fArmed = true;
};

} // namespace NSVostrane
