# cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<tree> -P check_format.cmake
# Fails, naming each file, when a tracked C++ file is not as clang-format would write it. Outside
# a git checkout (a release tarball) every C++ file of the tree counts as tracked.
cmake_policy(VERSION 3.25)
find_package(Git QUIET)
set(files "")
if(GIT_FOUND AND EXISTS ${SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} ls-files -- "*.cpp" "*.h"
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed)
    if(git_failed)
        message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
    endif()
    string(REPLACE "\n" ";" files "${listed}")
else()
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h)
    list(FILTER files EXCLUDE REGEX "^build/")
endif()
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "no C++ files found under ${SOURCE_DIR}")
endif()

# One clang-format for all files: starting it once a file took most of the time.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE findings)
set(unformatted "")
if(NOT status EQUAL 0)
    # Each finding is a line "file:line:column: error: ..." and two lines of the code there,
    # whose semicolons would split CMake's list.
    string(REPLACE ";" "<semicolon>" findings "${findings}")
    string(REGEX MATCHALL "[^\n]+: error: [^\n]*\n[^\n]*\n[^\n]*" each "${findings}")
    foreach(finding IN LISTS each)
        string(REGEX MATCH "^[^:]+" file "${finding}")
        if(NOT file IN_LIST unformatted)
            list(APPEND unformatted ${file})
            # The first finding shows where the file first departs from the format.
            string(REPLACE "<semicolon>" ";" finding "${finding}")
            message(NOTICE "${finding}")
        endif()
    endforeach()
    if(NOT unformatted)
        message(FATAL_ERROR "clang-format failed:\n${findings}")
    endif()
endif()

if(unformatted)
    list(JOIN unformatted " " names)
    message(FATAL_ERROR
        "Not formatted as .clang-format asks: ${names}\n"
        "Format them with: clang-format -i ${names}\n"
        "(Hand-aligned tables stay as written between // clang-format off and // clang-format on.)")
endif()
message(STATUS "${count} C++ files formatted as .clang-format asks")
