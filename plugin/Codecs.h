#pragma once

#include "runtime/plugin_host/PluginAbi.h"

// The six global methods as the runtime calls them. The argument string stays the caller's; the
// result is a new reference for the caller, nil for a nil input.
extern "C" {
RTstring EncodeBase64(RTstring data, int32_t lineWrap);
RTstring DecodeBase64(RTstring data, RTobject encoding);
RTstring EncodeQuotedPrintable(RTstring data);
RTstring DecodeQuotedPrintable(RTstring data, RTobject encoding);
RTstring EncodeURLComponent(RTstring data);
RTstring DecodeURLComponent(RTstring data, RTobject encoding);
}
