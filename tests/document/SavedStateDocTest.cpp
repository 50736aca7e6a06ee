// A results file opened again shows the part of the model its last show/hide
// choice left shown, also in a document made later (the next run).

#include "tests/viewer/ViewerTestSupport.h"
#include "document/Document.h"
#include "tools/writer/SamplePlant.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

TEST(SavedStateDocument, TheLastShowHideChoiceComesBackOnTheNextOpen)
{
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.filePath("sample.bin")).absoluteFilePath();
    const auto bytes = tvw::samplePlantBytes();
    tvtest::WriteBytes(path, bytes);
    {
        Document doc;
        ASSERT_TRUE(doc.OpenDocument(path));
        ASSERT_TRUE(doc.Model().ShowAll());
        tv::ShowHideRecord choice;
        choice.categoryCount = static_cast<std::int32_t>(doc.Model().Categories().size());
        choice.category = 0;
        choice.shownFlags = {1};
        doc.StateStore().Store(doc.FilePath().toStdString(), choice);
    }
    Document later;
    ASSERT_TRUE(later.OpenDocument(path));
    EXPECT_FALSE(later.Model().ShowAll());
    EXPECT_EQ(later.Model().showHideCategory, 0);
    // The choice goes again: the next document shows everything.
    later.StateStore().Remove(later.FilePath().toStdString());
    Document third;
    ASSERT_TRUE(third.OpenDocument(path));
    EXPECT_TRUE(third.Model().ShowAll());
}
