# What `cmake --install` puts in place, in the standard places of a prefix:
# the game, its content, the desktop entry, the icon and the AppStream metainfo.
install(TARGETS duskhouse RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/duskhouse)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/duskhouse.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/duskhouse.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/duskhouse.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
