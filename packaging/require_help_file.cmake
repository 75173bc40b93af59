# Stops the release build with a clear message when the help file is missing.
if(NOT EXISTS "${HELP_FILE}")
    message(FATAL_ERROR "The help file ${HELP_FILE} is missing; the release ships it "
                        "beside the program. Build the quenzar_help target first.")
endif()
