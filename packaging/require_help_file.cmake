# Stops the release build with a clear message when a help file (the .HLP or
# the help page) is missing.
if(NOT EXISTS "${HELP_FILE}")
    message(FATAL_ERROR "The help file ${HELP_FILE} is missing; the release ships it "
                        "beside the program. Build the quenzar_help target first.")
endif()
