#pragma once
// The busy cursor for the lifetime of a scope, put back also when the scope ends by an exception.
#include "platform/userinterface.h"

namespace zor {

class BusyWhile {
public:
    BusyWhile() { UI().SetBusy(true); }
    ~BusyWhile() { UI().SetBusy(false); }
    BusyWhile(const BusyWhile&) = delete;
    BusyWhile& operator=(const BusyWhile&) = delete;
};

}  // namespace zor
