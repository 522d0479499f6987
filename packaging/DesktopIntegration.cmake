# freedesktop.org integration: a launcher entry, AppStream metadata and hicolor icons for each
# program, all named after its reverse-DNS id.
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

foreach(program Flonix Tarvox)
    set(id ${APP_ID_PREFIX}.${program})
    install(FILES ${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # Drawn again at 256 x 256 by make-icons.sh for high-DPI launchers.
    install(FILES icons/256x256/${id}.png DESTINATION ${hicolor}/256x256/apps)
endforeach()

# The small sizes are the programs' own window icons; Tarvox has only a 32 x 32 one, so its
# 16 x 16 comes from make-icons.sh.
install(FILES ${PROJECT_SOURCE_DIR}/flonix/resources/icon-16.png
    DESTINATION ${hicolor}/16x16/apps RENAME ${APP_ID_PREFIX}.Flonix.png)
install(FILES ${PROJECT_SOURCE_DIR}/flonix/resources/icon-32.png
    DESTINATION ${hicolor}/32x32/apps RENAME ${APP_ID_PREFIX}.Flonix.png)
install(FILES icons/16x16/${APP_ID_PREFIX}.Tarvox.png DESTINATION ${hicolor}/16x16/apps)
install(FILES ${PROJECT_SOURCE_DIR}/tarvox/resources/tarvox.png
    DESTINATION ${hicolor}/32x32/apps RENAME ${APP_ID_PREFIX}.Tarvox.png)
