#!/bin/sh
# Runs clang-tidy with the given command line and passes on everything it prints except its
# count of "warnings generated", which counts the findings in system headers that it then leaves
# out. Exits with clang-tidy's status.
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output" | grep -v -E '^[0-9]+ warnings? generated\.$' | grep -v '^$' >&2
exit $status
