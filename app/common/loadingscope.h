#pragma once
// While a window fills its controls from the model, the program's IsLoading is set, so the change
// handlers those writes fire do nothing. The scope keeps the value it found and puts it back when
// it ends, also when the fill throws, so nested fills and failures leave the flag as it was.
#include "config/globals.h"

namespace zor {

class LoadingScope {
public:
    LoadingScope() : was_(Program().IsLoading) { Program().IsLoading = true; }
    // Leaves the flag as it is and only puts it back at the end: around code that may set it and
    // forget to clear it.
    struct RestoreOnly {};
    explicit LoadingScope(RestoreOnly) : was_(Program().IsLoading) {}
    ~LoadingScope() { Program().IsLoading = was_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool was_;
};

}  // namespace zor
