# One place for the version: the numeric form comes from project(), the text form writes the
# minor number in two digits ("1.01").
set(SUMORA_VERSION_NUMERIC
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${PROJECT_VERSION_TWEAK}")
if(PROJECT_VERSION_MINOR LESS 10)
    set(SUMORA_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.0${PROJECT_VERSION_MINOR}")
else()
    set(SUMORA_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
endif()
# The numeric version as the Windows version block writes it.
string(REPLACE "." "," SUMORA_VERSION_COMMAS "${SUMORA_VERSION_NUMERIC}")
# The day this version was released, for the desktop's release list.
set(SUMORA_RELEASE_DATE "2026-12-16")
