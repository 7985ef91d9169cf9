# The tests follow CMake's BUILD_TESTING, which include(CTest) sets up and turns on by default.
#
# A build that leaves BUILD_TESTING alone, as a packager's plain `cmake -S . -B build` does,
# may run on a machine with only the packages that building the program needs. When GoogleTest
# is missing there, the tests are switched off for this build folder with a note, and the
# program builds as usual. A build that asked for the tests (-DBUILD_TESTING=ON) stops instead
# and names the packages (tests/CMakeLists.txt).
#
# The Windows build's tests and the fuzz build's tests (the fuzzers) need no GoogleTest.
if(NOT DEFINED CACHE{BUILD_TESTING} AND NOT CMAKE_CROSSCOMPILING AND NOT SUMORA_FUZZ)
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        message(NOTICE
            "GoogleTest is not installed, so this build leaves the tests out. To build them, "
            "install the Debian packages libgtest-dev and libgmock-dev and configure again with "
            "-DBUILD_TESTING=ON.")
        set(BUILD_TESTING OFF CACHE BOOL "Build the tests")
    endif()
endif()

# No dashboard targets (Experimental, Nightly, ...): the tests run through ctest alone.
set_property(GLOBAL PROPERTY CTEST_TARGETS_ADDED 1)
include(CTest)
