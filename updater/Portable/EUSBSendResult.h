#pragma once

// The result of one step of the image transfer (SendNextUSBsect).
enum EUSBSendResult
{
    kSendError = 0,
    kSendBegin = 1,
    kSendData = 2,
    kSendEnd = 3,
    kSendDone = 4,
    kSendStartedOS = 5, // not produced by the updater
    kSendSavedOS = 6
};
