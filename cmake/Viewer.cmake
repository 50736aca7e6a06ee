# The Qt viewer: application shell, view, tables, and the Qt-side exports.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets OpenGL OpenGLWidgets PrintSupport Svg)

# The picture files: Qt Gui only, so that the picture renderer writes them
# without the widgets. GIF pictures go through the clip writers' GIF encoder
# (Qt only reads GIF); giflib itself is linked for the About box's version.
find_package(GIF REQUIRED)
add_library(tarvexv_image STATIC)
target_include_directories(tarvexv_image PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvexv_image PUBLIC tarvexv_core tarvexv_export Qt6::Gui GIF::GIF)

# Each folder lists its sources and headers (the headers for moc) in its own
# CMakeLists.txt.
add_library(tarvexv_viewer_lib STATIC)
add_executable(tarvexv)
target_link_libraries(tarvexv PRIVATE tarvexv_viewer_lib)
add_subdirectory(app)
add_subdirectory(document)
add_subdirectory(view)
add_subdirectory(tables)
add_subdirectory(widgets)
add_subdirectory(commands)
add_subdirectory(export/image)
add_subdirectory(export/print)
add_subdirectory(export/savename)
add_subdirectory(export/animationui)
add_subdirectory(export/dxfui)
add_subdirectory(export/jetforceui)
target_include_directories(tarvexv_viewer_lib PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tarvexv_viewer_lib PUBLIC tarvexv_core tarvexv_export tarvexv_render tarvexv_image
  Qt6::Core Qt6::Gui Qt6::Widgets Qt6::OpenGL Qt6::OpenGLWidgets Qt6::PrintSupport Qt6::Svg)

# Qt's widget headers dominate the viewer's compile time.
target_precompile_headers(tarvexv_viewer_lib PRIVATE <QWidget> <QDialog> <QString> <QPushButton>
  <QVBoxLayout> <QHBoxLayout> <QLabel> <QCheckBox> <QLineEdit> <QMessageBox>
  <functional> <memory> <string> <vector>)

# F1 finds the user guide in the source tree when the program was not installed.
target_compile_definitions(tarvexv_viewer_lib PRIVATE TARVEXV_GUIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# The picture renderer that `tarvexv-cli render` runs: the viewer's frame
# renderer drawing in an EGL context of Mesa's surfaceless platform, so that it
# needs no display; Qt Gui only, no widgets. The batch tool finds it in its
# helpers' folders (process/InstallLayout).
find_package(OpenGL REQUIRED COMPONENTS EGL)
add_executable(tarvexv-render)
add_subdirectory(app/renderer)
target_link_libraries(tarvexv-render PRIVATE tarvexv_render tarvexv_image tarvexv_cli_lib Qt6::Gui OpenGL::EGL)
