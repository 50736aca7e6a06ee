# The Qt viewer: application shell, view, tables, and the Qt-side exports.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets PrintSupport Svg)

file(GLOB_RECURSE VIEWER_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
  ${PROJECT_SOURCE_DIR}/document/*.cpp ${PROJECT_SOURCE_DIR}/document/*.h
  ${PROJECT_SOURCE_DIR}/view/*.cpp ${PROJECT_SOURCE_DIR}/view/*.h
  ${PROJECT_SOURCE_DIR}/tables/*.cpp ${PROJECT_SOURCE_DIR}/tables/*.h
  ${PROJECT_SOURCE_DIR}/widgets/*.cpp ${PROJECT_SOURCE_DIR}/widgets/*.h
  ${PROJECT_SOURCE_DIR}/export/*.cpp ${PROJECT_SOURCE_DIR}/export/*.h
  ${PROJECT_SOURCE_DIR}/commands/*.cpp ${PROJECT_SOURCE_DIR}/commands/*.h
  ${PROJECT_SOURCE_DIR}/resources/*.cpp ${PROJECT_SOURCE_DIR}/resources/*.h)
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/app/cli/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/app/renderer/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/dxf/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/animation/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/avimodule/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/jetforce/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
# The toolbar pictograms and the program's icon, compiled in.
list(APPEND VIEWER_SOURCES ${PROJECT_SOURCE_DIR}/commands/icons/pictograms.qrc ${PROJECT_SOURCE_DIR}/app/ApplicationIcon.qrc)

add_library(tarvexv_viewer_lib STATIC ${VIEWER_SOURCES})
target_include_directories(tarvexv_viewer_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvexv_viewer_lib PUBLIC tarvexv_core tarvexv_export tarvexv_render
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::PrintSupport Qt6::Svg)

# Qt's widget headers dominate the viewer's compile time.
target_precompile_headers(tarvexv_viewer_lib PRIVATE <QWidget> <QDialog> <QString> <QPushButton>
  <QVBoxLayout> <QHBoxLayout> <QLabel> <QCheckBox> <QLineEdit> <QMessageBox>
  <functional> <memory> <string> <vector>)

# F1 finds the user guide in the source tree when the program was not installed.
target_compile_definitions(tarvexv_viewer_lib PRIVATE TARVEXV_GUIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

add_executable(tarvexv app/main.cpp)
target_link_libraries(tarvexv PRIVATE tarvexv_viewer_lib)

# The picture renderer that `tarvexv-cli render` runs: the viewer's frame
# drawn in an EGL context of Mesa's surfaceless platform, so that it needs no
# display. The batch tool finds it in its helpers' folders (process/InstallLayout).
find_package(OpenGL REQUIRED COMPONENTS EGL)
file(GLOB RENDERER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/renderer/*.cpp)
add_executable(tarvexv-render ${RENDERER_SOURCES})
target_link_libraries(tarvexv-render PRIVATE tarvexv_viewer_lib tarvexv_cli_lib OpenGL::EGL)

# GIF pictures of the view are written with giflib (Qt only reads GIF).
find_package(GIF REQUIRED)
target_link_libraries(tarvexv_viewer_lib PUBLIC GIF::GIF)
