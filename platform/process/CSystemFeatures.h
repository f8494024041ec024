#pragma once

#include <cstdint>
#include <optional>

namespace NSPlatform
{

// What a program may ask about the system services it runs on, each asked by
// a selector and answered with a 32-bit value, or with nothing when the
// service is missing. The programs were written for a desktop system whose
// services this platform layer provides itself, so the answers describe this
// layer, not the Linux system under it:
//
//   kSystemVersion            0x1044: the system level this layer stands in
//                             for, binary-coded major, minor and fix digits
//                             of 10.4.4, the first system of the 32-bit x86
//                             machines the programs were made for.
//   kOpenTransportAttributes  nothing: the old network stack is not here (the
//   kOpenTransportVersion     programs use none); its version is nothing too.
//   kAppearanceAttributes     1: bit 0 set, the appearance services (theme
//                             fonts, colours and brushes, the themed
//                             controls) are here.
//   kAppearanceVersion        0x0110: appearance services 1.1.0, the level
//                             whose theme fonts and controls this layer draws.
//
// Version words are binary-coded digits in 4-bit groups (0x0110 is 1.1.0);
// a network stack version would be the 4-byte packed version record (major,
// minor and fix, stage, pre-release revision) as one big-endian value.
//
// Tests install answers of their own. Main thread only; Install is called
// while no other code asks (at start-up, or in a test's set-up).
class CSystemFeatures
{
public:
    enum class EFeature
    {
        kSystemVersion,
        kOpenTransportAttributes,
        kOpenTransportVersion,
        kAppearanceAttributes,
        kAppearanceVersion
    };

    virtual ~CSystemFeatures() = default;

    // The feature's value, or nothing when this system lacks the service.
    virtual std::optional<std::uint32_t> Query(EFeature feature) const;

    // The installed answers, else this layer's own.
    static const CSystemFeatures& Current();
    // Makes `features` the current answers (observed, not owned; it must
    // outlive its installation); null puts this layer's own back.
    static void Install(const CSystemFeatures* features);
};

} // namespace NSPlatform
