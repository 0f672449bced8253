#include "building/elementdefaults.h"

#include <memory>

#include "config/globals.h"
#include "platform/toolkit.h"

namespace zor {

float DefaultMetres(std::string TConfigProjectDefaults::*Value) {
    const TConfigProjectDefaults* defaults = Program().ConfigProjectDefaults.get();
    std::unique_ptr<TConfigProjectDefaults> factory;
    if (!defaults) {
        factory = TConfigProjectDefaults::make(nullptr, false);
        defaults = factory.get();
    }
    try {
        return static_cast<float>(TextToFloat(defaults->*Value) / 1000.0);
    } catch (const ConversionError&) {
        return 0.0f;
    }
}

}  // namespace zor
