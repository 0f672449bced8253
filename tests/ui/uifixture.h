#pragma once
// The one application of the widget tests, offscreen, in the program's font and a fixed style. It
// is made by the first test that needs it and deleted after the last one.
#include <QApplication>
#include <gtest/gtest.h>

#include "config/globals.h"
#include "main/shellcontext.h"

namespace zortest {

QApplication& TestApp();

// Resets the program and the shell before the fixture's own members are made and after they are
// gone, so the seams a test installs (recording dialogs, scripted runners) are not undone by the
// reset.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        TestApp();
        Reset();
    }
    ~UiTest() override { Reset(); }

private:
    static void Reset() {
        zor::ResetProgram();
        zor::ResetShell();
    }
};

}  // namespace zortest
