#pragma once

// Where the updater stands with the instrument; the window shows it.
enum EUpdaterRunState
{
    kURSUnknown = 0,   // no instrument known
    kURSConnected = 1, // instrument found, identity asked
    kURSUpdate = 2,    // the instrument runs its boot loader: the image can be sent
    kURSOS = 3,        // the instrument runs an operating system: a reboot comes first
    kURSReboot = 4,    // reboot requested, waiting for the instrument to come back
    kURSRebooted = 5,  // the instrument came back after the reboot request
    kURSSending = 6,   // the image is being sent
    kURSWorking = 7,   // the image was sent (or sending failed); the instrument works on it
    kURSFinish = 8     // the update is finished
};
