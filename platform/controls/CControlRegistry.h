#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace NSPlatform
{

class CControl;
class CControlList;
struct SControlSpec;

// Which kind of control each control definition id (procID) makes. A kind
// registers a factory for each id it answers; `CStandardControlKinds` lists
// the program's kinds and is registered when the shared registry is first
// used. Adding a kind: its class in its own files (a subclass of `CControl`),
// a static `Make` of the `Factory` form, and one line in
// `CStandardControlKinds::RegisterAll`; the base needs no change. Tests may
// register kinds of their own under unused ids. Main thread only.
class CControlRegistry
{
public:
    // Makes the control of `spec` for `owner`'s window (the SControlSpec's procID is
    // one the factory was registered for). May return null to refuse.
    using Factory = std::unique_ptr<CControl> (*)(CControlList& owner, const SControlSpec& spec);

    // The registry `CControlList::NewControl` uses, with the standard kinds.
    static CControlRegistry& Shared();

    // Registers `make` for `procID`; throws std::logic_error when the id is
    // taken (two kinds never answer one id).
    void Register(std::int16_t procID, Factory make);
    // The factory of `procID`, or null.
    Factory Find(std::int16_t procID) const;

private:
    std::map<std::int16_t, Factory> fFactories;
};

} // namespace NSPlatform
