#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "runtime/core/ClassTable.h"
#include "runtime/core/Value.h"

namespace rt {

// A callable: a method of a weakly held target, or a plain routine. A delegate whose target is
// gone does nothing and gives the empty value, so a handler never runs on a dead window.
class Delegate : public Object {
  public:
    using Routine = std::function<Value(std::span<const Value>)>;

    Delegate(Invoker method, const Object& target, std::string signature);
    Delegate(Routine routine, std::string signature);

    Value invoke(std::span<const Value> args) const;
    Value invoke(std::initializer_list<Value> args) const {
        return invoke(std::span(args.begin(), args.size()));
    }
    const std::string& signature() const { return signature_; }
    bool hasTarget() const { return static_cast<bool>(method_); }
    Ref<Object> target() const { return target_.lock(); }

  private:
    Invoker method_;
    WeakRef<Object> target_;
    Routine routine_;
    std::string signature_;
};

// The delegate of a method on a target (flags are accepted for the callers' sake and unused).
Ref<Delegate> RuntimeCreateDelegate(const MethodEntry& method, const Object& target,
                                    std::string_view signature, int32_t flags = 1);
Ref<Delegate> RuntimeCreateDelegate(Delegate::Routine routine, std::string_view signature);

// Something that raises events by EventIndex to handlers bound at run time.
class EventSource : public Object {
  public:
    void addEventHandler(int32_t eventIndex, Ref<Delegate> handler);
    bool hasEventHandler(int32_t eventIndex) const { return handlers_.contains(eventIndex); }
    size_t eventHandlerCount() const { return handlers_.size(); }
    const Delegate* eventHandler(int32_t eventIndex) const;

    // Calls the bound handler through the program's exception-handling callback with this object
    // first, then the event's values; gives the handler's result, or the empty value when there
    // is no handler or an exception escaped it (the runtime reports that one).
    Value raiseEvent(int32_t eventIndex, std::initializer_list<Value> values = {});

  private:
    std::map<int32_t, Ref<Delegate>> handlers_;
};

void RuntimeAddEventHandler(EventSource& source, int32_t eventIndex, Ref<Delegate> handler);

// Raises an event of an object's own class (a window's Layout, Open…) on the method the class
// bound to it; nothing happens when the class binds none. Through the exception callback.
Value RaiseClassEvent(Object& self, int32_t eventIndex, std::initializer_list<Value> values = {});

}  // namespace rt
