#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/core/Value.h"
#include "runtime/plugin_host/MethodDeclaration.h"
#include "runtime/plugin_host/PluginAbi.h"

namespace rt {

// A plug-in file that cannot be loaded, or is not a plug-in.
class PluginLoadException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    const char* className() const noexcept override { return "PluginLoadException"; }
};

// A global method: one of the runtime's own, or one that a plug-in registered.
struct GlobalMethod {
    MethodDeclaration declaration;
    std::string declarationText;  // as the registration gave it
    void (*function)(void) = nullptr;
    uint32_t flags = 0;
    uint32_t attributeCount = 0;
    // The interface version that the registering plug-in had declared when it registered the
    // method (0 when it had declared none); 0 for the runtime's own methods.
    int32_t pluginVersion = 0;
    std::string plugin;  // the file of the plug-in; empty for the runtime's own methods
};

struct LoadedPlugin {
    std::string path;
    int32_t version = 0;                // as the plug-in declared it; 0 when it declared none
    std::vector<std::string> problems;  // registrations that were refused, and why
    void* handle = nullptr;
};

// Loads plug-in libraries and keeps the process's global methods. There is one host per process:
// the operations that a plug-in resolves take no context, so they act on this one.
class PluginHost {
  public:
    static PluginHost& shared();

    // Loads the library at path and runs its RTPluginMain. Loading the same library again returns
    // the earlier record without entering it a second time. Raises PluginLoadException, with the
    // reason, for a file that cannot be loaded or has no RTPluginMain. Libraries stay loaded for
    // the life of the process, since their methods point into them.
    const LoadedPlugin& load(const std::string& path);

    const std::vector<GlobalMethod>& methods() const { return methods_; }
    const GlobalMethod* find(std::string_view name) const;  // name without case; nil when none

    // Calls a global method by name. Arguments that the caller leaves out take the declared
    // defaults; a String result comes back as a String, an Integer as an int32_t, none as nil.
    // Raises RuntimeException for an unknown method or a missing argument without a default, and
    // IllegalCastException for an argument of the wrong kind or class.
    Value call(std::string_view name, std::span<const Value> arguments = {}) const;

    // The function of the global method whose declaration matches (MethodDeclaration::matches);
    // nil when there is none, for a module (the runtime has no modules of global methods), or for
    // text that is not a declaration.
    void* loadGlobalMethod(const char* module, const char* declaration) const;

    // The plug-in's resolver: the runtime operation of that exact name, nil when there is none.
    static void* Resolve(const char* name);

    // Adds a method the runtime itself provides; raises UnsupportedFormatException for a bad
    // declaration or a name that is taken.
    void addRuntimeMethod(std::string_view declaration, void (*function)(void));

    // Called through the resolver while a plug-in is entered.
    void declarePluginVersion(int32_t version);
    void registerMethod(const RTmethodDefinition* definition);

  private:
    PluginHost();
    void add(GlobalMethod method);

    std::vector<GlobalMethod> methods_;
    std::deque<LoadedPlugin> plugins_;  // a deque: records keep their address as it grows
    LoadedPlugin* entering_ = nullptr;  // the plug-in whose RTPluginMain is running
};

}  // namespace rt
