/*
 * Turns the resolver's by-name answers into typed function pointers, gathered in a local table
 * that replaces the object's own only once complete.
 */
#include "plugin/RuntimeCalls.h"

RuntimeCalls gRuntime;

namespace {

template <class Function>
void Lookup(RTResolver resolver, const char* name, Function& slot) {
    // The cast checks nothing, so the slot's type must match the named function; a null answer
    // stays null for complete() to catch.
    slot = reinterpret_cast<Function>(resolver(name));
}

}  // namespace

bool RuntimeCalls::resolve(RTResolver resolver) {
    RuntimeCalls found;
    if (resolver) {
        Lookup(resolver, "RegisterPluginVersion", found.registerPluginVersion);
        Lookup(resolver, "RTRegisterMethod", found.registerMethod);
        Lookup(resolver, "RTBuildString", found.buildString);
        Lookup(resolver, "RTLockString", found.lockString);
        Lookup(resolver, "RTUnlockString", found.unlockString);
        Lookup(resolver, "RTstringStruct::CString", found.cString);
        Lookup(resolver, "RTstringStruct::Length", found.length);
        Lookup(resolver, "RTSetStringEncoding", found.setStringEncoding);
        Lookup(resolver, "RTLoadGlobalMethod", found.loadGlobalMethod);
    }
    // A null resolver ends here too, with every slot still null, and *this keeps its earlier
    // pointers.
    if (!found.complete())
        return false;
    *this = found;
    return true;
}

bool RuntimeCalls::complete() const {
    // A newly added pointer needs a term here, or its failed lookup passes unnoticed.
    return registerPluginVersion && registerMethod && buildString && lockString && unlockString &&
           cString && length && setStringEncoding && loadGlobalMethod;
}
