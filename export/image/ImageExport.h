#pragma once
// Saving the current picture of the view as an image file.

class CTarvexView;
class QString;

namespace tv {

// Captures the current frame (the capture region or the whole client area, on
// the view's own background) into the file, the format chosen by the file's
// extension. False when nothing could be drawn or the file not stored.
bool SaveViewImage(CTarvexView& view, const QString& path);

// The image-file command: support blinking pauses, the save dialog (starting in
// the model's folder), the extension rule, the save with the wait cursor, the
// error message, and blinking resumes.
void RunImageExportCommand(CTarvexView& view);

} // namespace tv
