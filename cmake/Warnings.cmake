# Warnings for every target of the project; they are fixed, not silenced.
add_library(lumrik_warnings INTERFACE)
target_compile_options(lumrik_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                 -Woverloaded-virtual -Wold-style-cast)
target_compile_definitions(lumrik_warnings INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                     QT_NO_KEYWORDS QT_NO_FOREACH QT_NO_URL_CAST_FROM_STRING)
