/*
 * Keeps one process-wide pointer to the installed set of seams and hands out a function-local
 * static set while that pointer is null.
 */
#include "platform/seams.h"

namespace zor {

namespace {
PlatformSeams*& Active() {
    static PlatformSeams* active = nullptr;
    return active;
}
}  // namespace

PlatformSeams& Seams() {
    static PlatformSeams builtIn;
    PlatformSeams* s = Active();
    return s ? *s : builtIn;
}

void InstallSeams(PlatformSeams* seams) { Active() = seams; }

void UninstallSeams(PlatformSeams* seams) {
    if (Active() == seams) Active() = nullptr;
}

}  // namespace zor
