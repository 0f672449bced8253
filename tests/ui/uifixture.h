#pragma once
// The one application of the widget tests, offscreen, in the program's font and a fixed style. It
// is made by the first test that needs it and deleted after the last one.
#include <QApplication>
#include <gtest/gtest.h>

#include "foundation/globals.h"

namespace zortest {

QApplication& TestApp();

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        zor::ResetProgram();
    }
    void TearDown() override { zor::ResetProgram(); }
};

}  // namespace zortest
