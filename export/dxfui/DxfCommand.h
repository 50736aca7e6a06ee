#pragma once
// The view's DXF command: the save dialog, the size dialog and the writer.

class MainView;
class QString;

namespace tv {

// Writes the loaded model as a DXF drawing with the given sizes; the view
// height is that of the view's camera. False when there is no model or the
// file could not be written (then with the reason in `error`).
bool ExportViewDxf(MainView& view, const QString& path, double textSize, double extradataSize,
                   QString* error = nullptr);

// The command: save dialog ("file01.dxf", ".dxf" appended when missing, the
// replace question about that final name), the frozen view under the "DXF setting" dialog with the default sizes, the export
// and its error message.
void RunDxfExportCommand(MainView& view);

} // namespace tv
