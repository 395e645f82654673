/*
 * Loads plug-in libraries, keeps the table of global methods and calls those methods by name with
 * C signatures picked at run time. load hands Resolve to a library's entry point; the operations
 * found in kOperations lead back to the one shared host, which credits each registration to the
 * plug-in that entering_ points at. Registrations therefore count only while an entry point is
 * running. A call runs from find through Convert, which turns values into native arguments, to
 * Dispatch and Invoke, which cast the stored pointer back to a concrete type.
 */
#include "runtime/plugin_host/PluginHost.h"

#include <dlfcn.h>

#include <cstring>
#include <type_traits>

#include "runtime/core/String.h"
#include "runtime/plugin_host/TextEncoding.h"

namespace rt {
namespace {

using UntypedFunction = void (*)(void);

// Function pointers may be stored under another function type, but must be cast back to their real
// type before a call, which Invoke does.
template <class Function>
UntypedFunction Untyped(Function function) {
    return reinterpret_cast<UntypedFunction>(function);
}

// The largest number of parameters a plug-in method may have; the calls below are generated for
// every combination of kinds up to it.
constexpr size_t kMaxParameters = 4;

// One argument as the boundary passes it. Strings and objects are borrowed from the caller's
// values, which outlive the call.
struct NativeArgument {
    // Selects which of the three fields below carries the argument; the other two keep their zero
    // or null.
    ParameterKind kind = ParameterKind::Integer;
    int32_t integer = 0;
    RTstring string = nullptr;
    RTobject object = nullptr;
};

// R and A follow from the declaration text, so the cast holds only if that text states the C
// function's real signature.
template <class R, class... A>
Value Invoke(UntypedFunction function, A... arguments) {
    auto typed = reinterpret_cast<R (*)(A...)>(function);
    if constexpr (std::is_void_v<R>) {
        typed(arguments...);
        return Value();
    } else if constexpr (std::is_same_v<R, RTstring>) {
        return Value(String::adopt(typed(arguments...)));  // the result is the caller's reference
    } else {
        return Value(typed(arguments...));
    }
}

// Calls function with the C types that the arguments' kinds stand for.
template <class R, class... A>
Value Dispatch(UntypedFunction function, std::span<const NativeArgument> rest, A... arguments) {
    // Each step moves the front of rest to the end of arguments and so adds one C type to A. For
    // (String, Integer) returning String, A grows from nothing to RTstring, then to RTstring,
    // int32_t, and Invoke calls an RTstring (*)(RTstring, int32_t).
    if (rest.empty())
        return Invoke<R>(function, arguments...);
    // Ends the compile-time recursion, which would otherwise generate ever longer signatures. With
    // three kinds and up to four parameters there are 1 + 3 + 9 + 27 + 81 = 121 signatures for
    // each result type.
    if constexpr (sizeof...(A) < kMaxParameters) {
        const NativeArgument& next = rest.front();
        switch (next.kind) {
            case ParameterKind::Integer:
                return Dispatch<R>(function, rest.subspan(1), arguments..., next.integer);
            case ParameterKind::String:
                return Dispatch<R>(function, rest.subspan(1), arguments..., next.string);
            case ParameterKind::Object:
                return Dispatch<R>(function, rest.subspan(1), arguments..., next.object);
        }
    }
    throw RuntimeException("a plug-in method takes at most " + std::to_string(kMaxParameters) +
                           " parameters");
}

// Adds no reference to strings and objects, so value must outlive the native call. In
// PluginHost::call it is either the caller's argument or the default stored in the method's
// declaration.
NativeArgument Convert(const Value& value, const ParameterDeclaration& parameter) {
    NativeArgument argument;
    argument.kind = parameter.type.kind;
    // For strings and objects nil is a legal argument and crosses as a null pointer; any other
    // mismatch of kind raises.
    const bool nil = std::holds_alternative<std::monostate>(value);
    switch (parameter.type.kind) {
        case ParameterKind::Integer:
            argument.integer = ValueAs<int32_t>::from(value);
            break;
        case ParameterKind::String:
            if (const String* s = std::get_if<String>(&value))
                argument.string = s->data();
            else if (!nil)
                throw IllegalCastException("parameter " + parameter.name + " expects a String");
            break;
        case ParameterKind::Object:
            if (const Ref<Object>* object = std::get_if<Ref<Object>>(&value)) {
                // TextEncoding is the one class checked by name; objects for other declared
                // classes pass by kind alone. A null Ref skips the check and crosses as nil.
                if (*object && SameName(parameter.type.name, "TextEncoding") &&
                    !dynamic_cast<TextEncoding*>(object->get()))
                    throw IllegalCastException("parameter " + parameter.name +
                                               " expects a TextEncoding");
                argument.object = ToRTobject(object->get());
            } else if (!nil) {
                throw IllegalCastException("parameter " + parameter.name + " expects an object");
            }
            break;
    }
    return argument;
}

// The runtime operations that a plug-in resolves. None of them lets an exception out: the
// plug-in's frames are C frames.
void RegisterPluginVersionEntry(int32_t version) {
    PluginHost::shared().declarePluginVersion(version);
}

void RegisterMethodEntry(const RTmethodDefinition* definition) {
    try {
        PluginHost::shared().registerMethod(definition);
    } catch (...) {
        // Out of memory while recording it: the method is simply not there.
    }
}

RTstring BuildStringEntry(const char* contents, int32_t byteCount) {
    // NULL is how the boundary reports that a string cannot be made, here as well as after an
    // exception below.
    if (byteCount < 0)
        return nullptr;
    try {
        RTstring s = StringBuild(contents, byteCount);
        // Fresh bytes claim no text encoding until their builder declares one.
        StringSetEncoding(s, Encoding::Unknown);
        return s;
    } catch (...) {
        return nullptr;
    }
}

void LockStringEntry(RTstring s) {
    StringLock(s);
}
void UnlockStringEntry(RTstring s) {
    StringUnlock(s);
}
const char* CStringEntry(RTstring s) {
    return StringBytes(s);
}
int32_t LengthEntry(RTstring s) {
    return StringLength(s);
}
void SetStringEncodingEntry(RTstring s, uint32_t encoding) {
    StringSetEncoding(s, static_cast<Encoding>(encoding));
}

void* LoadGlobalMethodEntry(const char* module, const char* declaration) {
    try {
        return PluginHost::shared().loadGlobalMethod(module, declaration);
    } catch (...) {
        return nullptr;
    }
}

// One pointer type holds operations of differing signatures; a plug-in casts each back to its
// typedef in PluginAbi.h before calling it.
struct Operation {
    const char* name;
    void* function;
};

// Plug-ins look these names up by exact spelling, so changing one makes Resolve return null to
// plug-ins that ask for the old name. The "::" is just part of the text.
const Operation kOperations[] = {
    {"RegisterPluginVersion", reinterpret_cast<void*>(&RegisterPluginVersionEntry)},
    {"RTRegisterMethod", reinterpret_cast<void*>(&RegisterMethodEntry)},
    {"RTBuildString", reinterpret_cast<void*>(&BuildStringEntry)},
    {"RTLockString", reinterpret_cast<void*>(&LockStringEntry)},
    {"RTUnlockString", reinterpret_cast<void*>(&UnlockStringEntry)},
    {"RTstringStruct::CString", reinterpret_cast<void*>(&CStringEntry)},
    {"RTstringStruct::Length", reinterpret_cast<void*>(&LengthEntry)},
    {"RTSetStringEncoding", reinterpret_cast<void*>(&SetStringEncodingEntry)},
    {"RTLoadGlobalMethod", reinterpret_cast<void*>(&LoadGlobalMethodEntry)},
};

constexpr char kDefineEncodingDeclaration[] =
    "DefineEncoding( s as String, enc as TextEncoding ) as String";

}  // namespace

// The host is built on first use. Its constructor must work on the object itself and not through
// shared(), which would re-enter the initialization.
PluginHost& PluginHost::shared() {
    static PluginHost host;
    return host;
}

PluginHost::PluginHost() {
    // Added before any plug-in can load, so the name is already taken and a plug-in registering
    // its own DefineEncoding is refused.
    addRuntimeMethod(kDefineEncodingDeclaration, Untyped(&DefineEncodingEntry));
}

const LoadedPlugin& PluginHost::load(const std::string& path) {
    // Clears any earlier error, so that the dlerror below reports on this dlopen.
    dlerror();
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a later call.
    // RTLD_LOCAL keeps one plug-in's exports from satisfying another's, which matters because they
    // all export the same names, such as gResolver.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        throw PluginLoadException("cannot load the plug-in \"" + path +
                                  "\": " + (reason ? reason : "unknown reason"));
    }
    for (const LoadedPlugin& plugin : plugins_) {
        // dlopen gives the same handle for a library that is already loaded, so this also catches
        // a second path to the same file. The record keeps the path it was first loaded by.
        if (plugin.handle == handle) {
            dlclose(handle);  // drop the count this dlopen added; the library stays loaded
            return plugin;
        }
    }
    void* entry = dlsym(handle, "RTPluginMain");
    if (!entry) {
        dlclose(handle);
        throw PluginLoadException("\"" + path +
                                  "\" is not a plug-in: it does not export RTPluginMain");
    }
    // The record has to exist before the entry point runs, because version, methods and problems
    // are recorded through entering_ during that call.
    LoadedPlugin& plugin = plugins_.emplace_back();
    plugin.path = path;
    plugin.handle = handle;
    entering_ = &plugin;
    reinterpret_cast<RTPluginMainFunction>(entry)(&PluginHost::Resolve);
    entering_ = nullptr;
    return plugin;
}

// The result points into a vector, so it must not be kept across a later registration, which may
// move the elements.
const GlobalMethod* PluginHost::find(std::string_view name) const {
    for (const GlobalMethod& method : methods_)
        if (SameName(method.declaration.name(), name))
            return &method;
    return nullptr;
}

Value PluginHost::call(std::string_view name, std::span<const Value> arguments) const {
    const GlobalMethod* method = find(name);
    if (!method)
        throw RuntimeException("there is no global method " + std::string(name));
    const auto& parameters = method->declaration.parameters();
    if (arguments.size() > parameters.size())
        throw RuntimeException(std::string(name) + " takes " + std::to_string(parameters.size()) +
                               " arguments, not " + std::to_string(arguments.size()));
    std::vector<NativeArgument> native;
    // Only trailing arguments can be left out. For "Name(a As String, n As Integer = 76)", one
    // argument is completed with 76, while none raises because a has no default. An explicit nil
    // counts as given and does not bring in the default.
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i < arguments.size())
            native.push_back(Convert(arguments[i], parameters[i]));
        else if (parameters[i].defaultValue)
            native.push_back(Convert(*parameters[i].defaultValue, parameters[i]));
        else
            throw RuntimeException(std::string(name) + " needs its argument " + parameters[i].name);
    }
    const auto& result = method->declaration.result();
    if (!result)
        return Dispatch<void>(method->function, native);
    switch (result->kind) {
        case ParameterKind::Integer:
            return Dispatch<int32_t>(method->function, native);
        case ParameterKind::String:
            return Dispatch<RTstring>(method->function, native);
        case ParameterKind::Object:
            break;  // refused when the method was registered
    }
    throw RuntimeException(std::string(name) + " returns an object, which no call can take");
}

void* PluginHost::loadGlobalMethod(const char* module, const char* declaration) const {
    if (module || !declaration)
        return nullptr;
    MethodDeclaration wanted;
    try {
        wanted = MethodDeclaration::parse(declaration);
    } catch (const UnsupportedFormatException&) {
        return nullptr;
    }
    // Stricter than find: the types must match too, since the caller will cast the pointer to the
    // signature it declared.
    for (const GlobalMethod& method : methods_)
        if (method.declaration.matches(wanted))
            return reinterpret_cast<void*>(method.function);
    return nullptr;
}

void* PluginHost::Resolve(const char* name) {
    if (!name)
        return nullptr;
    for (const Operation& operation : kOperations)
        if (std::strcmp(operation.name, name) == 0)
            return operation.function;
    return nullptr;
}

void PluginHost::addRuntimeMethod(std::string_view declaration, void (*function)(void)) {
    GlobalMethod method;
    method.declaration = MethodDeclaration::parse(declaration);
    method.declarationText = std::string(declaration);
    method.function = function;
    // Names stay unique in methods_, which is why find can stop at its first match.
    if (find(method.declaration.name()))
        throw UnsupportedFormatException("a global method " + method.declaration.name() +
                                         " exists already");
    add(std::move(method));
}

void PluginHost::declarePluginVersion(int32_t version) {
    // registerMethod copies this value into each method, so a plug-in has to declare its version
    // before registering; methods registered earlier keep 0.
    if (entering_)
        entering_->version = version;
}

void PluginHost::registerMethod(const RTmethodDefinition* definition) {
    // Only a plug-in that is being entered registers; there is nobody to tell otherwise.
    if (!entering_)
        return;
    // A refusal is recorded and ends only this registration; the plug-in stays loaded and its
    // other methods are unaffected.
    auto refuse = [&](const std::string& why) { entering_->problems.push_back(why); };
    if (!definition || !definition->declaration) {
        refuse("a registration without a declaration");
        return;
    }
    GlobalMethod method;
    method.declarationText = definition->declaration;
    try {
        method.declaration = MethodDeclaration::parse(method.declarationText);
    } catch (const UnsupportedFormatException& e) {
        refuse(e.what());
        return;
    }
    const std::string& name = method.declaration.name();
    if (!definition->function) {
        refuse(name + " has no function");
        return;
    }
    // Dispatch has no signature for more parameters, so the method could never be called.
    if (method.declaration.parameters().size() > kMaxParameters) {
        refuse(name + " has more than " + std::to_string(kMaxParameters) + " parameters");
        return;
    }
    if (method.declaration.result() && method.declaration.result()->kind == ParameterKind::Object) {
        // Nothing says who would own the reference of an object result.
        refuse(name + " returns an object, which the boundary does not pass");
        return;
    }
    // The first holder of a name keeps it, even when the parameter types differ.
    if (find(name)) {
        refuse("a global method " + name + " exists already");
        return;
    }
    method.function = definition->function;
    method.flags = definition->flags;
    method.attributeCount = definition->attributeCount;
    method.pluginVersion = entering_->version;
    method.plugin = entering_->path;
    add(std::move(method));
}

void PluginHost::add(GlobalMethod method) {
    methods_.push_back(std::move(method));
}

}  // namespace rt
