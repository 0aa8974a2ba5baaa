#include "tests/testutil.h"

std::string sourceDir() { return VORN_TEST_SOURCE_DIR; }
