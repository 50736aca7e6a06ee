#pragma once
// The image formats a picture of the view can be saved in, the save dialog's
// filter, the extension rule for a chosen name and the writer for each format.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;

namespace tv {

struct ImageFormatGroup {
    int filterIndex;                  // 2..6: the dialog's filter index of the group
    const char* description;          // what the filter shows
    std::vector<const char*> extensions;  // upper case with the dot, as recognised in a name
    const char* appended;             // what a name without a fitting extension gets
    const char* writerFormat;         // the format name the writer takes
};

// BMP, JPEG, GIF, TIFF and PNG, in the order of the dialog's filter.
const std::vector<ImageFormatGroup>& ImageFormatGroups();

// The filters of the save dialog: "All Image Files" with every pattern, then one
// per group whose writer is available; empty when no writer is available.
QStringList ImageSaveFilters();
// The filter index (1 for "All Image Files", 2..6 for a group) of a filter text
// of ImageSaveFilters(); 0 for any other text.
int ImageFilterIndex(const QString& filter);

// The chosen name with an extension appended when it lacks a fitting one for
// the filter index (NameWithExtension: an extension counts as present when it
// occurs in the file name, in any letter case, anywhere after the first
// character).
QString ImageFileNameWithExtension(const QString& path, int filterIndex);

// The writer format for a file name, from its last extension ("bmp", "jpeg",
// "gif", "tiff", "png"); empty for an extension of no group.
QByteArray ImageFormatForFileName(const QString& path);

// Stores the picture as a 24-bit image in the format of the name's extension
// (GIF through the program's own encoder). The file is written whole to a
// temporary file beside the target and renamed over it, so that a failure
// leaves an existing file as it was; a read-only file is not replaced. False,
// with the reason in `error`, when the name has no known extension, nothing
// could be encoded or the file could not be written.
bool SaveImageFile(const QImage& image, const QString& path, QString* error = nullptr);
// The same for a name as the system gives it (a command-line argument): the
// file is written under exactly these bytes, UTF-8 or not.
bool SaveImageFileLocal(const QImage& image, const QByteArray& localName, QString* error = nullptr);

} // namespace tv
