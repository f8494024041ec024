#pragma once

namespace NSFile_V7
{
class CCustomData;
}

// An item that keeps a little state of its own in its module's custom data.
// The panel keeps its custom data items in registration order and reads and
// writes each one's record in that order. The data comes from documents and
// the instrument: an item checks what it reads and keeps its state when the
// record is short or a number lies outside its table. No data; the
// destructor is not virtual.
class CCustomDataInterface
{
public:
    // Writes the item's wish; true when it differs from the stored state.
    virtual bool GetCustomRequestedChange(NSFile_V7::CCustomData& data) = 0;
    virtual void SetCustomData(NSFile_V7::CCustomData const& data) = 0;
    virtual void GetCustomData(NSFile_V7::CCustomData& data) const = 0;

protected:
    CCustomDataInterface() = default;
    ~CCustomDataInterface() = default;
    CCustomDataInterface(CCustomDataInterface const&) = default;
    CCustomDataInterface& operator=(CCustomDataInterface const&) = default;
};
