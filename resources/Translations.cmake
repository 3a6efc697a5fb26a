# The interface translations: resources/translations/lumrik_<code>.ts, compiled with lrelease and built
# into lumrik_base as ":/i18n/lumrik_<code>.qm".
find_program(LUMRIK_LRELEASE NAMES lrelease lrelease-qt6 HINTS /usr/lib/qt6/bin ${QT6_INSTALL_PREFIX}/bin REQUIRED)

file(GLOB LUMRIK_TRANSLATION_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/translations/lumrik_*.ts)
set(LUMRIK_TRANSLATION_FILES)
foreach(ts IN LISTS LUMRIK_TRANSLATION_SOURCES)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
    add_custom_command(OUTPUT ${qm}
                       COMMAND ${LUMRIK_LRELEASE} -silent ${ts} -qm ${qm}
                       DEPENDS ${ts} VERBATIM)
    list(APPEND LUMRIK_TRANSLATION_FILES ${qm})
endforeach()
set_source_files_properties(${LUMRIK_TRANSLATION_FILES} PROPERTIES GENERATED TRUE)
qt_add_resources(lumrik_base lumrik_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
                 FILES ${LUMRIK_TRANSLATION_FILES})
