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
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/gif/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/avimodule/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/jetforce/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/app/settings/")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")
list(FILTER VIEWER_SOURCES EXCLUDE REGEX "/export/image/(ImageFormats|GifEncoder)\\.")
# The toolbar pictograms and the program's icon, compiled in.
list(APPEND VIEWER_SOURCES ${PROJECT_SOURCE_DIR}/commands/icons/pictograms.qrc ${PROJECT_SOURCE_DIR}/app/ApplicationIcon.qrc)

# The picture files: Qt Gui only, so that the picture renderer writes them
# without the widgets. GIF pictures go through the clip writers' GIF encoder
# (Qt only reads GIF); giflib itself is linked for the About box's version.
find_package(GIF REQUIRED)
add_library(tarvexv_image STATIC export/image/ImageFormats.cpp export/image/GifEncoder.cpp)
target_link_libraries(tarvexv_image PUBLIC tarvexv_core tarvexv_export Qt6::Gui GIF::GIF)

add_library(tarvexv_viewer_lib STATIC ${VIEWER_SOURCES})
target_include_directories(tarvexv_viewer_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvexv_viewer_lib PUBLIC tarvexv_core tarvexv_export tarvexv_render tarvexv_image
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
# renderer drawing in an EGL context of Mesa's surfaceless platform, so that it
# needs no display; Qt Gui only, no widgets. The batch tool finds it in its
# helpers' folders (process/InstallLayout).
find_package(OpenGL REQUIRED COMPONENTS EGL)
file(GLOB RENDERER_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/renderer/*.cpp)
add_executable(tarvexv-render ${RENDERER_SOURCES})
target_link_libraries(tarvexv-render PRIVATE tarvexv_render tarvexv_image tarvexv_cli_lib Qt6::Gui OpenGL::EGL)
