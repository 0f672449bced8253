/*
 * Wraps a list's own search by code or name and reports a miss in an error box on request. The box
 * does not change the result: a miss returns nullptr either way.
 */
#include "building/lookup.h"

#include <string>

#include "platform/userinterface.h"

namespace zor {

TBunObject* LookUpByCode(const TBunList& List, int Code, bool Complain) {
    TBunObject* found = List.getByBoCode(Code);
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: " + List.ClassName() + ".getByBoCode - boCode(" + std::to_string(Code) +
                                ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

TBunObject* LookUpByName(const TBunList& List, std::string_view Name, bool Complain) {
    TBunObject* found = List.getByBoName(Name);
    // The name is copied into a std::string so that it can be joined into the message.
    if (!found && Complain)
        UI().MessageDlg("", "Internal error: " + List.ClassName() + ".getByBoName - boName(" + std::string(Name) +
                                ") not on list",
                        MsgDlgType::Error, mbOK);
    return found;
}

}  // namespace zor
