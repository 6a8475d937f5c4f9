#pragma once
// Where the tests find their data and the built programs. The folders are
// written when the build is configured into one generated file, so the tests'
// own files compile the same in every checkout. Programs built outside the
// test executables name them with compile definitions instead.
namespace formet::test {
const char* TestDataDir();
const char* BinDir();
}  // namespace formet::test

#ifndef FORMET_TEST_DATA_DIR
#define FORMET_TEST_DATA_DIR ::formet::test::TestDataDir()
#endif
#ifndef FORMET_BIN_DIR
#define FORMET_BIN_DIR ::formet::test::BinDir()
#endif
