# sumora_add_e2e_test(NAME name SCRIPT script.py EXECUTABLE target [ARGS ...] [TIMEOUT s])
# Registers an end-to-end test: the project's Python runs SCRIPT with the executable's path and
# ARGS on its command line and the harness module (tests/e2e/sumora_e2e.py) importable. The
# harness starts its own X display, window manager and buses, so these tests can run in parallel;
# where the display tools are missing it reports the test skipped. They take seconds where most
# tests take a fraction of one, so they start first.
set(SUMORA_E2E_DIR "${CMAKE_CURRENT_LIST_DIR}/../tests/e2e")

function(sumora_add_e2e_test)
    cmake_parse_arguments(E2E "" "NAME;SCRIPT;EXECUTABLE;TIMEOUT" "ARGS" ${ARGN})
    if(NOT E2E_TIMEOUT)
        set(E2E_TIMEOUT 120)
    endif()
    get_filename_component(script "${E2E_SCRIPT}" ABSOLUTE)
    add_test(NAME ${E2E_NAME}
        COMMAND ${Python3_EXECUTABLE} -B "${script}" "$<TARGET_FILE:${E2E_EXECUTABLE}>" ${E2E_ARGS})
    set_tests_properties(${E2E_NAME} PROPERTIES
        TIMEOUT ${E2E_TIMEOUT}
        COST 100
        LABELS e2e
        SKIP_RETURN_CODE 77
        ENVIRONMENT "PYTHONPATH=${SUMORA_E2E_DIR};SUMORA_E2E_ARTIFACTS=${CMAKE_BINARY_DIR}/e2e-artifacts")
endfunction()
