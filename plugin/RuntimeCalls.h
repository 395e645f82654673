#pragma once

#include "runtime/plugin_host/PluginAbi.h"

// The runtime operations that the codecs call, looked up by name once when the runtime enters the
// library, so that no codec call goes through the resolver again.
struct RuntimeCalls {
    RTRegisterPluginVersionFunction registerPluginVersion = nullptr;
    RTRegisterMethodFunction registerMethod = nullptr;
    RTBuildStringFunction buildString = nullptr;
    RTLockStringFunction lockString = nullptr;
    RTUnlockStringFunction unlockString = nullptr;
    RTStringCStringFunction cString = nullptr;
    RTStringLengthFunction length = nullptr;
    RTSetStringEncodingFunction setStringEncoding = nullptr;
    RTLoadGlobalMethodFunction loadGlobalMethod = nullptr;

    // Looks every operation up; false, with nothing kept, when the runtime lacks any of them,
    // since a codec could not run without it.
    bool resolve(RTResolver resolver);
    bool complete() const;
};

extern RuntimeCalls gRuntime;
