// The suites in a page: GoogleTest prints to the console, which the runner passes on, and the
// runner learns the exit status from the page.
#include <emscripten.h>
#include <gtest/gtest.h>

EM_JS(void, ReportExit, (int status), { mirevaExit(status); });

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  ReportExit(status);
  return status;
}
