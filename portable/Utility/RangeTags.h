#pragma once

// Empty tag classes. A range type's tag only makes otherwise equal range types
// distinct, so that a slot number cannot be passed where a port number is
// expected.

// How a range treats an out-of-range value. Both clamp; neither asserts.
class TagDoAssert
{
};
class TagDoNotAssert
{
};

// What a range value means.
class TagSlotNumber
{
};
class TagPortNumber
{
};
class TagPortType
{
};
class TagMorphGroup
{
};
class TagMIDICtrl
{
};
class TagKnobSpec
{
};
class TagFlashBankNumber
{
};
class TagFlashProgramNumber
{
};
