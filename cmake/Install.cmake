# What `cmake --install` puts under the prefix: the two programs in bin, their
# helpers in lib/tarvexv, and the guide and the desktop integration under
# share. The sample and plant generators, the tests and the benchmarks are the
# build's own and have no install rules.
install(TARGETS tarvexv-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tarvexv-avi)
  install(TARGETS tarvexv-avi LIBRARY DESTINATION ${TARVEXV_INSTALL_HELPERDIR})
endif()
if(TARVEXV_VIEWER)
  install(TARGETS tarvexv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS tarvexv-render RUNTIME DESTINATION ${TARVEXV_INSTALL_HELPERDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/doc/guide DESTINATION ${TARVEXV_INSTALL_DATADIR})

# The rest is for the desktops of Linux and other free systems.
if(WIN32)
  return()
endif()

# Desktop integration: the launcher, the results files' type (known by their
# first bytes), thumbnails drawn by the batch tool, the software-centre entry.
set(TARVEXV_DATA ${PROJECT_SOURCE_DIR}/data)
set(TARVEXV_APPSTREAM_ID org.tarvexv.TarvexV)
install(FILES ${TARVEXV_DATA}/tarvexv.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARVEXV_DATA}/tarvexv-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME tarvexv.xml)
install(FILES ${TARVEXV_DATA}/tarvexv.thumbnailer DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
install(FILES ${TARVEXV_DATA}/${TARVEXV_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages, compressed as Debian keeps them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(TARVEXV_MAN_PAGES)
foreach(page tarvexv.1 tarvexv-cli.1)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9nc ${TARVEXV_DATA}/man/${page} > ${PROJECT_BINARY_DIR}/man/${page}.gz
    DEPENDS ${TARVEXV_DATA}/man/${page} VERBATIM)
  list(APPEND TARVEXV_MAN_PAGES ${PROJECT_BINARY_DIR}/man/${page}.gz)
endforeach()
add_custom_target(tarvexv-man ALL DEPENDS ${TARVEXV_MAN_PAGES})
install(FILES ${TARVEXV_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The application icon: the drawing itself, and pictures of the fixed sizes
# made from it at build time for the desktops that want bitmaps.
set(TARVEXV_ICON ${TARVEXV_DATA}/icons/tarvexv.svg)
if(EXISTS ${TARVEXV_ICON})
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  set(TARVEXV_ICON_PICTURES)
  foreach(size 16 32 48 64 128 256)
    set(picture ${PROJECT_BINARY_DIR}/icons/${size}x${size}/tarvexv.png)
    add_custom_command(OUTPUT ${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${picture} ${TARVEXV_ICON}
      DEPENDS ${TARVEXV_ICON} VERBATIM)
    list(APPEND TARVEXV_ICON_PICTURES ${picture})
    install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tarvexv-icons ALL DEPENDS ${TARVEXV_ICON_PICTURES})
  install(FILES ${TARVEXV_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
else()
  message(WARNING "${TARVEXV_ICON} is missing: the installed tree will have no application icon")
endif()
