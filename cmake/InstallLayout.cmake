# Where an installed tree keeps its parts. The helpers (the picture renderer,
# the video module) are the programs' own, not for other programs to link or
# run, so they go to a folder of their own under lib (no multiarch folder: the
# programs find it from bin by a fixed relative path).
include(GNUInstallDirs)
set(TARVEXV_INSTALL_HELPERDIR "lib/tarvexv" CACHE STRING
  "Where the renderer and the video module are installed, relative to the prefix")
set(TARVEXV_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/tarvexv")
foreach(dir CMAKE_INSTALL_BINDIR TARVEXV_INSTALL_HELPERDIR TARVEXV_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the prefix, so that the installed tree can be moved")
  endif()
endforeach()
# Seen from the programs' folder; any root does, the paths being relative.
file(RELATIVE_PATH TARVEXV_HELPERS_FROM_PROGRAMS /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TARVEXV_INSTALL_HELPERDIR})
file(RELATIVE_PATH TARVEXV_DATA_FROM_PROGRAMS /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TARVEXV_INSTALL_DATADIR})
