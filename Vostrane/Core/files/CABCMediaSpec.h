#pragma once

#include <memory>

// Anything that can be opened as a byte stream.
namespace NSVostrane
{

class CMedia;

class CABCMediaSpec
{
public:
    virtual ~CABCMediaSpec() = default;
    // A new stream on the item; the caller owns it.
    virtual std::unique_ptr<CMedia> CreateMedia() const = 0;
    // A new copy; the caller owns it.
    virtual std::unique_ptr<CABCMediaSpec> Clone() const = 0;

protected:
    CABCMediaSpec() = default;
    CABCMediaSpec(const CABCMediaSpec&) = default;
    CABCMediaSpec& operator=(const CABCMediaSpec&) = default;
};

} // namespace NSVostrane
