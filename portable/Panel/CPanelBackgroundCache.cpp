#include "portable/Panel/CPanelBackgroundCache.h"

#include "Vostrane/Core/images/CABCBitmap.h"

std::map<CPanelBackgroundCache::TKey, std::weak_ptr<NSVostrane::CABCBitmap const>>&
CPanelBackgroundCache::Pictures()
{
    static std::map<TKey, std::weak_ptr<NSVostrane::CABCBitmap const>> pictures;
    return pictures;
}

CPanelBackgroundCache::TPicture CPanelBackgroundCache::Find(NSVostrane::s16 id, int colour,
                                                            NSVostrane::CBitmapDest const* target,
                                                            TLoader const& load)
{
    auto& pictures = Pictures();
    const TKey key{id, colour, target};
    if (const auto found = pictures.find(key); found != pictures.end())
    {
        if (TPicture shared = found->second.lock())
            return shared;
        pictures.erase(found);
    }
    TPicture made(load());
    if (!made)
        return nullptr;
    // Entries of pictures that every panel let go of are dropped here, so
    // the map stays as small as what is shown.
    std::erase_if(pictures, [](auto const& entry) { return entry.second.expired(); });
    pictures.emplace(key, made);
    return made;
}
