# Precompiled headers (SUMORA_PRECOMPILE_HEADERS): in a target of many files that all include Qt
# or GoogleTest, reading those headers takes most of each file's compile time, so the target reads
# them once. The files still include what they use, and clang-tidy checks them without.
#
# sumora_precompile_headers(<target> <header>...)
function(sumora_precompile_headers target)
    if(SUMORA_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
