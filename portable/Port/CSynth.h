#pragma once

class CBubble;

// One connected instrument as the editor sees it: its slots, its performance
// and the queues of requests its port sends. Declared here are the operations
// the documents call. Main thread only.
class CSynth
{
public:
    CSynth() = default;
    CSynth(CSynth const&) = delete;
    CSynth& operator=(CSynth const&) = delete;

    // Stamps the bubble with the performance's session number and queues it as
    // a cleaner request (a request for data the editor does not know yet).
    // XMStreamOverflow is passed on; any other failure ends the port.
    void SendPerformanceCleanerBubble(CBubble& bubble);
};
