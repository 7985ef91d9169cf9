# Runs a libFuzzer target for a fixed time and prints only its final figures, so the fuzz test
# preset's log stays short; on a failure it prints the fuzzer's whole output. What breaks the
# target is written under ARTIFACTS (a folder, ending in "/"), not into the working directory.
# cmake -DFUZZER=<program> -DCORPUS=<dir> -DARTIFACTS=<dir>/ -DSECONDS=<n> -P run_fuzzer.cmake
file(MAKE_DIRECTORY "${CORPUS}" "${ARTIFACTS}")
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -print_final_stats=1
            -artifact_prefix=${ARTIFACTS} "${CORPUS}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE result
)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input that broke it is in "
                        "${ARTIFACTS}:\n${output}")
endif()
string(REGEX MATCHALL "Done [0-9]+ runs in [0-9]+ second\\(s\\)|stat::[a-z_]+: *[0-9]+"
       figures "${output}")
list(JOIN figures "\n" figures)
message("${figures}")
