#include <gtest/gtest.h>
TEST(Placeholder, Flows) {}
