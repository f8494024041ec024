#pragma once

// What the virtual keyboard floater does with the note played: plays it once
// (normal), holds it (drone) or plays it again and again (repeat). Kept in
// the preferences from one run to the next.
enum EKnobFloaterMode : int
{
    kKnobFloaterNormal = 0,
    kKnobFloaterDrone = 1,
    kKnobFloaterRepeat = 2
};
