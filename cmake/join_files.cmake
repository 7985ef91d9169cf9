# Joins text files into one, in the order given, a blank line between two:
#   cmake -DOUTPUT=<file> -DINPUTS=<file>|<file>... -P join_files.cmake
string(REPLACE "|" ";" inputs "${INPUTS}")
set(joined "")
foreach(input IN LISTS inputs)
    file(READ "${input}" text)
    if(joined)
        string(APPEND joined "\n")
    endif()
    string(APPEND joined "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${joined}")
