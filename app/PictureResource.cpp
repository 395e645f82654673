/*
 * Looks a picture up by file name in the bundle's resource folder and keeps it.
 */
#include "app/PictureResource.h"

#include "runtime/media/FolderItem.h"

rt::Ref<rt::Picture> PictureResource::get() {
    if (!pic_) {
        rt::Ref<rt::FolderItem> folder = rt::GetApplicationBundleResources_();
        if (folder) {
            rt::Ref<rt::FolderItem> item = folder->Child(rt::String(fileName_));
            if (!item)
                rt::RaiseNilObjectException();
            // A nil result leaves the test above true.
            pic_ = item->OpenAsPicture();
        }
    }
    return pic_;
}

void PictureResource::resetForTesting() {
    pic_.reset();
}
