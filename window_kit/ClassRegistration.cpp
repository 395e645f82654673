/*
 * Builds a runtime class from a list of operations: it creates the table under its parent, then
 * walks the list once, adding reflection records straight to the table and gathering method
 * entries to install together at the end.
 */
#include "window_kit/ClassRegistration.h"

#include <string>
#include <utility>
#include <vector>

rt::ClassTable& RegisterOwnClass(std::string_view className, const rt::ClassTable& parent,
                                 rt::Factory factory, std::string_view methodPrefix,
                                 std::span<const OwnOperation> operations,
                                 RecordNames recordNames) {
    rt::ClassTable& table =
        rt::RuntimeNewClass(std::string(className), &parent, std::move(factory));
    std::vector<rt::MethodEntry> methods;
    for (const OwnOperation& op : operations) {
        std::string name = std::string(methodPrefix) + op.name;
        rt::ReflectionRecord record{recordNames == RecordNames::Qualified ? name : op.name,
                                    op.signature,
                                    {{"__Scope", "Public"}}};
        if (op.visibility == Visibility::Hidden)
            record.attributes.push_back({"Hidden", ""});
        table.reflection().push_back(std::move(record));
        // The name is moved only here, once a Qualified record has taken its own copy.
        methods.push_back({std::move(name), op.signature, op.invoke});
    }
    // An empty operation list still gets here, with no entries.
    rt::RuntimeNewVtable(table, std::move(methods));
    return table;
}
