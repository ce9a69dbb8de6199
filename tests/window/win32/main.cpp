#include <objbase.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // The controls' accessible names live in a COM apartment, as in the program.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  CoUninitialize();
  return status;
}
