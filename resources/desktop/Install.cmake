# What `cmake --install` lays out beside the program for the desktop: the desktop entry, the icons of the
# hicolor theme (rendered from resources/brand), the AppStream metadata, the PAM service of the owner check,
# and the notices: the component "desktop" (`cmake --install BUILD --component desktop` lays out these alone).
# Included from resources/CMakeLists.txt (the brand renderer lives there).
set(LUMRIK_APP_ID "com.quorvanta.app")
set(LUMRIK_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
# The published copies of docs/screenshots/, which software centres show.
set(LUMRIK_SCREENSHOT_BASE_URL "https://quorvanta.com/lumrik/screenshots" CACHE STRING
    "Web folder holding the published copies of docs/screenshots (AppStream screenshots)")

# The application icon at the sizes freedesktop icon themes hold, and scalable.
set(LUMRIK_ICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(LUMRIK_ICON_FILES)
foreach(side IN ITEMS 16 22 24 32 48 64 128 256 512)
    set(output ${LUMRIK_ICON_DIR}/${side}x${side}/apps/${LUMRIK_APP_ID}.png)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMRIK_ICON_DIR}/${side}x${side}/apps
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:lumrik_render_brand> ${CMAKE_CURRENT_SOURCE_DIR}/brand/app-icon.svg ${output} ${side} ${side}
        DEPENDS lumrik_render_brand ${CMAKE_CURRENT_SOURCE_DIR}/brand/app-icon.svg
        VERBATIM)
    list(APPEND LUMRIK_ICON_FILES ${output})
endforeach()
add_custom_target(lumrik_icons ALL DEPENDS ${LUMRIK_ICON_FILES})

configure_file(${LUMRIK_DESKTOP_DIR}/${LUMRIK_APP_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/desktop/${LUMRIK_APP_ID}.metainfo.xml @ONLY)

install(FILES ${LUMRIK_DESKTOP_DIR}/${LUMRIK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/desktop/${LUMRIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(DIRECTORY ${LUMRIK_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/brand/app-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${LUMRIK_APP_ID}.svg COMPONENT desktop)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/brand/menubar-bird-symbolic.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps RENAME ${LUMRIK_APP_ID}-symbolic.svg COMPONENT desktop)
# PAM reads its services from /etc/pam.d only: the full path, which is /etc for the prefix /usr.
install(FILES ${LUMRIK_DESKTOP_DIR}/lumrik.pam DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/pam.d
        RENAME ${LUMRIK_PAM_SERVICE} COMPONENT desktop)
install(FILES ${PROJECT_SOURCE_DIR}/docs/NOTICES.md ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumrik COMPONENT desktop)
install(FILES ${LUMRIK_DESKTOP_DIR}/lumrik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)
# Data the program reads at run time from <prefix>/share/lumrik (the resource bundle's first place; the
# resources are compiled in, so nothing is installed there yet).
