#pragma once
// What the source files of the Project page share: its help context, the subject of its
// variation dialogs and the small rules of its fields.
#include <QLineEdit>
#include <string>

#include "common/controls.h"
#include "platform/errors.h"
#include "platform/helpcontexts.h"
#include "platform/toolkit.h"
#include "reference/referencetables.h"

namespace zor::projectpage {

constexpr int kHelpContext = helpcontext::ProjectPage;
const char* const kSubject = "Design Variation";

inline std::string trimmed(const QLineEdit* edit) { return Trim(ToStd(edit->text())); }

// Whether a whole number stands in the text: an optional sign and digits that fit an integer.
inline bool parseWholeNumber(const std::string& text, int& value) {
    try {
        value = TextToInt(text);
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

inline int terrainOfName(const std::string& name) {
    for (int t = ttExposed; t <= ttProtected; ++t)
        if (SameText(gTerrainTypeNames[t], name)) return t;
    return ttNone;
}

inline int terrainOfDescription(const std::string& description) {
    for (int t = ttExposed; t <= ttProtected; ++t)
        if (SameText(gTerrainTypeDescriptions[t], description)) return t;
    return ttNone;
}

}  // namespace zor::projectpage
