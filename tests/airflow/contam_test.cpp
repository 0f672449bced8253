#include <gtest/gtest.h>
TEST(Placeholder, Contam) {}
