# cmake -DCLANG_FORMAT=<clang-format> -DSOURCE_DIR=<tree> -P check_format.cmake
# Fails, naming each file, when a tracked C++ file is not as clang-format would write it. Outside
# a git checkout (a release tarball) every C++ file of the tree counts as tracked.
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

set(unformatted "")
foreach(file IN LISTS files)
    execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${file}
                    WORKING_DIRECTORY ${SOURCE_DIR}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE findings)
    if(NOT status EQUAL 0)
        list(APPEND unformatted ${file})
        # The first finding shows where the file first departs from the format.
        string(REGEX MATCH "[^\n]*\n[^\n]*\n[^\n]*" first "${findings}")
        message(NOTICE "${first}")
    endif()
endforeach()

if(unformatted)
    list(JOIN unformatted " " names)
    message(FATAL_ERROR
        "Not formatted as .clang-format asks: ${names}\n"
        "Format them with: clang-format -i ${names}\n"
        "(Hand-aligned tables stay as written between // clang-format off and // clang-format on.)")
endif()
message(STATUS "${count} C++ files formatted as .clang-format asks")
