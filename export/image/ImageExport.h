#pragma once
// Saving the current picture of the view as an image file.

class MainView;
class QString;

namespace tv {

// Captures the current frame (the capture region or the whole client area, on
// the view's own background) into the file, the format chosen by the file's
// extension. False when nothing could be drawn or the file not stored (then
// with the reason in `error`); an existing file is then left as it was.
bool SaveViewImage(MainView& view, const QString& path, QString* error = nullptr);

// The image-file command: support blinking pauses, the save dialog (starting in
// the model's folder), the extension rule, the replace question about the
// final name, the save with the wait cursor, the
// error message, and blinking resumes.
void RunImageExportCommand(MainView& view);

} // namespace tv
