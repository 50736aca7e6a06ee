// The "replace?" question of the save dialogs: asked about the name the file
// is written under (the extension rule included), whatever was typed.

#include "export/dxf/DxfExport.h"
#include "export/image/ImageFormats.h"
#include "export/savename/SaveName.h"
#include "text/TextLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString dxfName(const QString& chosen)
{
    // DxfFileName takes a std::string, so the name goes through the local 8-bit file encoding and
    // back.
    return QFile::decodeName(tv::DxfFileName(QFile::encodeName(chosen).toStdString()).c_str());
}

// Filter 2 is the BMP filter and filter 1 is All Image Files, as ImageFilterIndex numbers them.
QString bmpName(const QString& chosen) { return tv::ImageFileNameWithExtension(chosen, 2); }
QString allImagesName(const QString& chosen) { return tv::ImageFileNameWithExtension(chosen, 1); }

} // namespace

TEST(SaveName, TheReplaceQuestionIsAboutTheFinalName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Empty files are enough here, because only their existence decides whether the question
    // comes.
    for (const char* existing : {"bar.bmp", "old.dxf", "pic.png"}) {
        QFile f(dir.filePath(existing));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* typed;
        // This is the extension rule that ConfirmedSaveName applies to the typed name before it
        // looks for an existing file.
        QString (*finalName)(const QString&);
        const char* written;  // the final name
        bool asked;           // exists, so the question comes
    };
    // "pic" under All Image Files becomes pic.bmp, so the existing pic.png raises no question.
    // "old.DXF" keeps its typed case and so does not meet old.dxf.
    const Case cases[] = {
        {"bar", bmpName, "bar.bmp", true},        {"bar.bmp", bmpName, "bar.bmp", true},
        {"new", bmpName, "new.bmp", false},       {"bar", allImagesName, "bar.bmp", true},
        {"pic.png", allImagesName, "pic.png", true}, {"pic", allImagesName, "pic.bmp", false},
        {"old", dxfName, "old.dxf", true},        {"old.dxf", dxfName, "old.dxf", true},
        {"old.DXF", dxfName, "old.DXF", false},   {"other", dxfName, "other.dxf", false},
    };
    for (const Case& c : cases) {
        const QString typed = dir.filePath(c.typed);
        const QString written = dir.filePath(c.written);
        // Each case runs once with a yes and once with a no, so both outcomes of the question are
        // covered.
        for (bool agree : {true, false}) {
            QStringList questions;
            const QString result = tv::ConfirmedSaveName(typed, c.finalName, [&](const QString& q) {
                questions << q;
                return agree;
            });
            ASSERT_EQ(questions.size(), c.asked ? 1 : 0) << c.typed;
            if (c.asked) {
                EXPECT_TRUE(questions[0].contains(QDir::toNativeSeparators(written))) << questions[0].toStdString();
            }
            // The result is the final name unless the question was asked and refused, in which
            // case it is an empty string.
            const bool writes = agree || !c.asked;
            EXPECT_EQ(result, writes ? written : QString()) << c.typed << (agree ? " yes" : " no");
        }
    }
}

TEST(SaveName, TheQuestionSpeaksTheTextLanguage)
{
    // The language switch is global, so the previous setting is saved here and restored at the end
    // for later tests.
    const bool was = tv::russianTexts();
    tv::setRussianTexts(false);
    EXPECT_EQ(tv::ReplaceQuestionText("/tmp/bar.bmp"), "/tmp/bar.bmp already exists.\nDo you want to replace it?");
    tv::setRussianTexts(true);
    EXPECT_EQ(tv::ReplaceQuestionText("/tmp/bar.bmp"),
              QString::fromUtf8("/tmp/bar.bmp уже существует.\nЗаменить его?"));
    tv::setRussianTexts(was);
}
