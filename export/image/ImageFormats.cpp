/*
 * Lists the image formats the view's picture can be saved in, and derives everything else from
 * that one table: the dialog's filter texts, the index of a chosen filter text, the extension a
 * name gets and the writer format of a name. SaveImageFileLocal encodes the picture in memory, GIF
 * through EncodeGif and every other format through QImageWriter, then writes the bytes atomically.
 */
#include "export/image/ImageFormats.h"

#include "export/image/GifEncoder.h"
#include "fileio/AtomicFile.h"
#include "fileio/SaveExtension.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace tv {

namespace {

constexpr const char* kAllImageFiles = "All Image Files";

bool WriterAvailable(const ImageFormatGroup& group)
{
    // QImageWriter is not asked about GIF, since EncodeGif writes it whatever image plugins are
    // present.
    if (QByteArray(group.writerFormat) == "gif")
        return true;   // written by GifEncoder
    return QImageWriter::supportedImageFormats().contains(QByteArray(group.writerFormat));
}

QString Patterns(const ImageFormatGroup& group)
{
    QStringList patterns;
    // Extensions are stored in upper case but shown in lower case: the BMP group gives "*.bmp
    // *.dib *.rle".
    for (const char* ext : group.extensions)
        patterns << "*" + QString::fromLatin1(ext).toLower();
    return patterns.join(' ');
}

} // namespace

const std::vector<ImageFormatGroup>& ImageFormatGroups()
{
    static const std::vector<ImageFormatGroup> groups = {
        {2, "BMP", {".BMP", ".DIB", ".RLE"}, ".bmp", "bmp"},
        {3, "JPEG", {".JPG", ".JPEG", ".JPE", ".JFIF"}, ".jpg", "jpeg"},
        {4, "GIF", {".GIF"}, ".gif", "gif"},
        {5, "TIFF", {".TIF", ".TIFF"}, ".tiff", "tiff"},
        {6, "PNG", {".PNG"}, ".png", "png"},
    };
    return groups;
}

QStringList ImageSaveFilters()
{
    QStringList groups;
    QStringList all;
    for (const ImageFormatGroup& group : ImageFormatGroups()) {
        if (!WriterAvailable(group))
            continue;
        groups << QString("%1 (%2)").arg(QString::fromLatin1(group.description), Patterns(group));
        all << Patterns(group);
    }
    if (groups.isEmpty())
        return {};
    // The combined filter goes first, so the list's first entry, which is the dialog's default, is
    // "All Image Files" with every available pattern.
    groups.prepend(QString("%1 (%2)").arg(QString::fromLatin1(kAllImageFiles), all.join(' ')));
    return groups;
}

int ImageFilterIndex(const QString& filter)
{
    // Only the prefix is compared, because the combined pattern list depends on which writers are
    // available.
    if (filter.startsWith(QString::fromLatin1(kAllImageFiles) + " ("))
        return 1;
    // Each group's filter text is rebuilt exactly as ImageSaveFilters builds it, so only an
    // unedited filter text matches.
    for (const ImageFormatGroup& group : ImageFormatGroups())
        if (filter == QString("%1 (%2)").arg(QString::fromLatin1(group.description), Patterns(group)))
            return group.filterIndex;
    return 0;
}

QString ImageFileNameWithExtension(const QString& path, int filterIndex)
{
    // Every group's extensions count for "All Image Files", and a name with
    // none of them becomes a bitmap.
    std::vector<std::string> extensions;
    std::string appended = ".bmp";
    for (const ImageFormatGroup& group : ImageFormatGroups()) {
        // With index 1 every group adds its extensions, but `appended` stays ".bmp". With 6 only
        // PNG counts, and a bare "pic" becomes "pic.png".
        if (filterIndex != 1 && group.filterIndex != filterIndex)
            continue;
        extensions.insert(extensions.end(), group.extensions.begin(), group.extensions.end());
        if (filterIndex != 1)
            appended = group.appended;
    }
    // Index 0, or any index that no group has, leaves the list empty, and the name always gets
    // ".bmp".
    if (extensions.empty())
        return path + ".bmp";
    // The name goes through the local 8-bit encoding, so NameWithExtension works on the bytes the
    // file system sees.
    return QFile::decodeName(NameWithExtension(QFile::encodeName(path).toStdString(), extensions, appended).c_str());
}

QByteArray ImageFormatForFileName(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.isEmpty())
        return {};
    // Only the last suffix is looked at, compared in upper case: "shot.final.Jpe" gives ".JPE" and
    // hence "jpeg".
    const QString ext = "." + suffix.toUpper();
    for (const ImageFormatGroup& group : ImageFormatGroups())
        for (const char* known : group.extensions)
            if (ext == QString::fromLatin1(known))
                return QByteArray(group.writerFormat);
    return {};
}

bool SaveImageFile(const QImage& image, const QString& path, QString* error)
{
    return SaveImageFileLocal(image, QFile::encodeName(path), error);
}

bool SaveImageFileLocal(const QImage& image, const QByteArray& localName, QString* error)
{
    // The extension, all that is read of the text, is ASCII in any name.
    const QString path = QFile::decodeName(localName);
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray format = ImageFormatForFileName(path);
    if (format.isEmpty())
        return fail(path + ": unknown image format");
    if (image.isNull())
        return fail("no picture");
    // Converting to RGB888 drops any alpha channel, so every format receives the same 24-bit
    // picture.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // The picture is encoded in memory first: a writer that fails half way
    // must not leave half a file at the target.
    QByteArray bytes;
    if (format == "gif") {
        bytes = EncodeGif(rgb);
        if (bytes.isEmpty())
            return fail("GIF: the picture could not be encoded");
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(rgb))
            return fail(writer.errorString());
    }
    std::string why;
    if (!writeFileAtomically(localName.toStdString(), bytes.toStdString(), 0666, &why))
        return fail(QString::fromLocal8Bit(why.c_str()));
    return true;
}

} // namespace tv
