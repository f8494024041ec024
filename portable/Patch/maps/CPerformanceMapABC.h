#pragma once

// The part every map of a performance shares: whether its content must still
// be asked of the instrument. Dirty when made; a dump from the instrument or a
// loaded document clears it.
class CPerformanceMapABC
{
public:
    virtual ~CPerformanceMapABC() = default;

    bool IsDirty() const { return fDirty; }
    void SetDirty(bool dirty) { fDirty = dirty; }

protected:
    CPerformanceMapABC() = default;
    CPerformanceMapABC(CPerformanceMapABC const&) = default;
    CPerformanceMapABC& operator=(CPerformanceMapABC const&) = default;

private:
    bool fDirty = true;
};
