#pragma once

// The part every map of a patch shares: whether the editor still has to learn
// the instrument's version of the map. Dirty when made; a dump from the
// instrument clears it, and the patch's synchronisation asks for the map while
// it is set.
class CPatchMapABC
{
public:
    virtual ~CPatchMapABC() = default;

    bool IsDirty() const { return fDirty; }
    void SetDirty(bool dirty) { fDirty = dirty; }

protected:
    CPatchMapABC() = default;
    CPatchMapABC(CPatchMapABC const&) = default;
    CPatchMapABC& operator=(CPatchMapABC const&) = default;

private:
    bool fDirty = true;
};
