#include "app/PictureResource.h"

#include "runtime/media/FolderItem.h"

rt::Ref<rt::Picture> PictureResource::get() {
    // A picture that the prefetch could not decode is opened here, as one never prefetched is.
    if (!pic_ && prefetched_.valid())
        if (std::optional<QImage> image = prefetched_.get())
            pic_ = rt::Picture::FromImage(*std::move(image));
    if (!pic_) {
        rt::Ref<rt::FolderItem> folder = rt::GetApplicationBundleResources_();
        if (folder) {
            rt::Ref<rt::FolderItem> item = folder->Child(rt::String(fileName_));
            if (!item)
                rt::RaiseNilObjectException();
            pic_ = item->OpenAsPicture();
        }
    }
    return pic_;
}

void PictureResource::prefetch() {
    if (pic_ || prefetched_.valid())
        return;
    rt::Ref<rt::FolderItem> folder = rt::GetApplicationBundleResources_();
    rt::Ref<rt::FolderItem> item = folder ? folder->Child(rt::String(fileName_)) : nullptr;
    if (!item)
        return;  // get() reports it, as without a prefetch
    prefetched_ = std::async(std::launch::async,
                             [file = item->path()] { return rt::Picture::DecodePlain(file); });
}

void PictureResource::resetForTesting() {
    if (prefetched_.valid())
        prefetched_.wait();
    prefetched_ = {};
    pic_.reset();
}
