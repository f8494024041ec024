// An operating-system image checked by the updater before it sends
// anything: the header read from an image of exactly the input's bytes,
// then the header and section checks. A bad image is refused by an empty
// answer; every read must stay inside the image.

#include "fuzz/FuzzSupport.h"
#include "updater/Portable/OSTransfer.h"
#include "updater/Portable/SFileDesc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NSFuzz::CExactBytes image(data, size);
    SFileDesc desc;
    desc.mFileData = image.Data();
    desc.mFileLen = static_cast<NSVostrane::u32>(image.Size());
    desc.mUSB = true;
    if (!dread(desc.mHeaderBytes.data(), SOSData::kHeaderSize, &desc))
        return 0;
    const std::optional<NSVostrane::u32> start = SwapAndCheckOSdata(&desc);
    if (desc.mFileOffs > desc.mFileLen)
        NSFuzz::Fail("the read position passed the image's end");
    if (start && desc.mOSData.mSectCnt == 0)
        NSFuzz::Fail("an image without sections passed the check");
    return 0;
}
