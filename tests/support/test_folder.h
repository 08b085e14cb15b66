#pragma once
// The temporary folder of the running test. The main of every test program
// (test_main.cpp) gives each test an empty folder of its own, points TMPDIR
// at it (so the program's own temporary files land there too) and removes
// it when the test ends.

#include <filesystem>

namespace testsupport {

/// The running test's folder; empty outside a test.
const std::filesystem::path& testFolder();

}  // namespace testsupport
