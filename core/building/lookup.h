#pragma once
// The code and name look-ups of the building model's lists, with the internal-error box a list
// shows when it is asked to complain about a miss.
#include <string_view>

#include "objects/bunobject.h"

namespace zor {

// The item with that code; with Complain a miss shows "Internal error: <list class>.getByBoCode -
// boCode(<code>) not on list". nullptr when not found.
TBunObject* LookUpByCode(const TBunList& List, int Code, bool Complain);
// The first item of that name (without regard to case); with Complain a miss shows "Internal
// error: <list class>.getByBoName - boName(<name>) not on list".
TBunObject* LookUpByName(const TBunList& List, std::string_view Name, bool Complain);

}  // namespace zor
