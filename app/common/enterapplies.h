#pragma once
// Enter applies an editor's pending changes from whichever of its controls has the focus, as the
// Apply button would. A control that takes Enter for itself keeps it: an open drop-down list, a
// grid's in-place editor, or a spin field refusing its typed value.
#include <QWidget>
#include <functional>

namespace zor {

void InstallEnterApplies(QWidget* scope, std::function<void()> apply);

}  // namespace zor
