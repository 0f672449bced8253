/*
 * Turns the project defaults behind new elements into usable values: each helper takes a pointer
 * to one text member, reads it through ElementDefaults and yields metres or a flag.
 */
#include "building/elementdefaults.h"

#include <memory>

#include "config/globals.h"
#include "platform/toolkit.h"

namespace zor {

const TConfigProjectDefaults& ElementDefaults() {
    if (const auto& made = Program().ConfigProjectDefaults) return *made;
    // Built once, at the first call that finds no program defaults.
    static const std::unique_ptr<TConfigProjectDefaults> factory = TConfigProjectDefaults::make(nullptr, false);
    return *factory;
}

float DefaultMetres(std::string TConfigProjectDefaults::*Value) {
    try {
        return DefaultMetresStrict(Value);
    } catch (const ConversionError&) {
        return 0.0f;
    }
}

float DefaultMetresStrict(std::string TConfigProjectDefaults::*Value) {
    // The division runs in double before narrowing, so the text 2400 gives 2.4f.
    return static_cast<float>(TextToFloat(ElementDefaults().*Value) / 1000.0);
}

bool DefaultChecked(std::string TConfigProjectDefaults::*Value) { return ElementDefaults().*Value == "true"; }

}  // namespace zor
