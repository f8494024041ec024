#pragma once

// Data that packs itself into a byte stream.
namespace NSVostrane
{

class CMedia;

class CABCFormat
{
public:
    virtual void Pack(CMedia* media) const = 0;
    virtual ~CABCFormat() = default;

protected:
    CABCFormat() = default;
    CABCFormat(const CABCFormat&) = default;
    CABCFormat& operator=(const CABCFormat&) = default;
};

} // namespace NSVostrane
