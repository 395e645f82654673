/*
 * Builds Label's class table once; TextStyle's properties are listed beside its own because the
 * parent table is RectControl's.
 */
#include "runtime/ui/Label.h"

#include "runtime/ui/PropertyTable.h"

namespace rt {

ClassTable& Label::Class() {
    static ClassTable& table = defineClass("Label", &RectControl::Class(), factoryOf<Label>(),
                                           designEntries(kProperties, TextStyle::kProperties));
    return table;
}

Label::Label() {
    setClassTable(&Class());
}

}  // namespace rt
