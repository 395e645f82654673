/*
 * Ties callables to event numbers and runs them. raiseEvent looks in the handler map of one
 * source, RaiseClassEvent in the class table of the object. Both hold a counted reference to the
 * sender during the call and run the handler inside CallProgram, so the result stays an empty
 * Value if an exception is caught there.
 */
#include "runtime/core/Delegate.h"

#include <vector>

#include "runtime/core/ExceptionHelper.h"

namespace rt {

Delegate::Delegate(Invoker method, const Object& target, std::string signature)
    : method_(std::move(method)), target_(&target), signature_(std::move(signature)) {}

Delegate::Delegate(Routine routine, std::string signature)
    : routine_(std::move(routine)), signature_(std::move(signature)) {}

Value Delegate::invoke(std::span<const Value> args) const {
    if (routine_)
        return routine_(args);
    // The strong reference keeps the target alive until the method returns, even when the call
    // drops the last other one.
    Ref<Object> target = target_.lock();
    if (!target)
        return Value();
    return method_(*target, args);
}

Ref<Delegate> RuntimeCreateDelegate(const MethodEntry& method, const Object& target,
                                    std::string_view signature, int32_t /*flags*/) {
    return make<Delegate>(method.invoke, target, std::string(signature));
}

Ref<Delegate> RuntimeCreateDelegate(Delegate::Routine routine, std::string_view signature) {
    return make<Delegate>(std::move(routine), std::string(signature));
}

void EventSource::addEventHandler(int32_t eventIndex, Ref<Delegate> handler) {
    // An index has one handler: adding a second replaces the first.
    handlers_[eventIndex] = std::move(handler);
}

const Delegate* EventSource::eventHandler(int32_t eventIndex) const {
    auto it = handlers_.find(eventIndex);
    return it == handlers_.end() ? nullptr : it->second.get();
}

Value EventSource::raiseEvent(int32_t eventIndex, std::initializer_list<Value> values) {
    auto it = handlers_.find(eventIndex);
    if (it == handlers_.end())
        return Value();
    // The source and the handler stay alive while it runs, even if it closes their window.
    Ref<EventSource> self(this);
    // A copy, because the handler may rebind its own index, which would otherwise free the
    // delegate while it runs.
    Ref<Delegate> handler = it->second;
    std::vector<Value> args;
    args.reserve(values.size() + 1);
    // The source goes first, so an event raised with two values calls its handler with three
    // arguments.
    args.emplace_back(Ref<Object>(this));
    args.insert(args.end(), values.begin(), values.end());
    Value result;
    CallProgram([&] { result = handler->invoke(args); });
    return result;
}

void RuntimeAddEventHandler(EventSource& source, int32_t eventIndex, Ref<Delegate> handler) {
    source.addEventHandler(eventIndex, std::move(handler));
}

Value RaiseClassEvent(Object& self, int32_t eventIndex, std::initializer_list<Value> values) {
    const ClassTable* table = self.classTable();
    const MethodEntry* method = table ? table->eventHandler(eventIndex) : nullptr;
    if (!method)
        return Value();
    // The object must already be counted by someone: from a count of 0, dropping this reference
    // would delete it.
    Ref<Object> keep(&self);
    std::vector<Value> args(values);
    Value result;
    CallProgram([&] { result = method->invoke(self, args); });
    return result;
}

}  // namespace rt
