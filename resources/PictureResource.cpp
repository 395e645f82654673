/*
 * Fills the picture cache on demand: without a resource folder pic_ stays nil, and a nil pic_
 * leads to a fresh attempt at the next call.
 */
#include "resources/PictureResource.h"

#include "runtime/core/FolderItem.h"

rt::Ref<rt::Picture> PictureResource::get() {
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
