/*
 * Creates the reference tables on demand; their pointer members stay null until filled elsewhere.
 */
#include "reference/referencetables.h"

#include "config/globals.h"

namespace zor {

ReferenceTables& Reference() {
    ProgramContext& p = Program();
    if (!p.Reference) p.Reference = std::make_unique<ReferenceTables>();
    return *p.Reference;
}

}  // namespace zor
