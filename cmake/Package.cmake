# The Debian package, made by `cpack -G DEB` from a built tree (tools/package.sh
# makes it from a release tree). Its Depends come from the libraries the
# installed programs and the video module link (dpkg-shlibdeps), plus what is
# loaded at run time and so escapes it: Mesa's EGL and DRI drivers for the
# renderer. The caches of MIME types, desktop entries and icons are updated by
# the dpkg triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme, so the package brings no maintainer scripts of its own
# (CPack's DEB generator adds an ldconfig call for the video module, as for
# any shared object under /usr/lib).
set(TARVEXV_PACKAGE_MAINTAINER "TarvexV developers <developers@tarvexv.org>" CACHE STRING
  "The maintainer the Debian package names")

set(CPACK_PACKAGE_NAME tarvexv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "TarvexV developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for the results files of pipe-stress analyses")
set(CPACK_PACKAGE_DESCRIPTION "TarvexV opens the binary results files of pipe-stress analyses and
shows the piping system in 3D with its results: stresses, displacements,
accelerations, eigen and time-history forms, support loads and results
tables. It prints, exports pictures, clips and DXF drawings.
.
tarvexv-cli reads the same files without a window: summaries, the model
as JSON, DXF drawings, results tables as CSV and pictures of the views.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVEXV_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
# The Qt dialogs in Russian, and the TIFF writer of the picture export.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-image-formats-plugins")
# The copyright and the changelog a Debian system expects of every package,
# the changelog compressed and dated by the build (or SOURCE_DATE_EPOCH).
if(NOT WIN32)
  find_program(GZIP_PROGRAM gzip REQUIRED)
  string(TIMESTAMP TARVEXV_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${PROJECT_SOURCE_DIR}/data/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/doc/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_BINARY_DIR}/doc/changelog > ${PROJECT_BINARY_DIR}/doc/changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog VERBATIM)
  add_custom_target(tarvexv-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog.gz)
  install(FILES ${PROJECT_SOURCE_DIR}/data/copyright ${PROJECT_BINARY_DIR}/doc/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvexv)
endif()

include(CPack)
