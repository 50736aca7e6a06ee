// Opening, reloading and switching load cases with files that fail, are cut
// short or change on disk: the user is told every time, and the model shown is
// never mixed with another file's results.

#include "tests/viewer/ViewerTestSupport.h"
#include "tests/support/DamagedFiles.h"
#include "document/Document.h"
#include "text/TextLanguage.h"
#include "tools/writer/LargePlant.h"
#include "tools/writer/SamplePlant.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>

namespace {

class RecordingSink : public tv::MessageSink {
public:
    // Each message and its caption are recorded, so the tests can count what the user was told.
    void showMessage(const std::string& text, const std::string& caption) override
    {
        messages.push_back(text);
        captions.push_back(caption);
    }
    std::vector<std::string> messages;
    std::vector<std::string> captions;
};

class DocumentLoad : public ::testing::Test {
protected:
    // The sink is set before any open, so every message reaches it.
    void SetUp() override { doc.SetMessageSink(&sink); }
    QString write(const char* name, const std::vector<std::uint8_t>& bytes) const
    {
        // The path is made absolute so it can be compared with doc.FilePath().
        const QString path = QFileInfo(dir.filePath(name)).absoluteFilePath();
        tvtest::WriteBytes(path, bytes);
        return path;
    }
    // Only the first element's type is changed, so the file reads but building the model fails.
    static std::vector<std::uint8_t> unbuildable()
    {
        auto bytes = tvw::samplePlantBytes();
        tvtest::giveFirstElementAnUnknownType(bytes);
        return bytes;
    }

    QTemporaryDir dir;
    Document doc;
    RecordingSink sink;
};

} // namespace

// Each case opens the sample first, then opens the failing path. Exactly one message must name the
// problem. The model stays unless the file got as far as building, in which case the model is
// emptied and modelEmptied fires. The path and Reload keep referring to the sample.
TEST_F(DocumentLoad, EveryFailedOpenIsToldAndTheShownModelStaysWhenTheFileGivesNone)
{
    const QString sample = write("sample.bin", tvw::samplePlantBytes());
    QDir(dir.path()).mkdir("folder.bin");
    // The first 16 of these bytes alone make the "header only" case.
    std::vector<std::uint8_t> countPastTheEnd = {'k', 'T', 'r', 'a', 'x', 'B', 'i', 'n', 0, 0, 0, 0, 0, 0, 0, 0,
                                                 'H', 'E', 'A', 'D', ' ', ' ', ' ', ' ', 8, 0, 0, 0, 1, 0, 0, 0,
                                                 0x7f, 0x7f, 0x7f, 0x7f};
    struct Case {
        const char* what;
        QString path;
        const char* says;
        bool modelStays;
    } cases[] = {
        {"missing file", dir.filePath("missing.bin"), "cannot open", true},
        {"folder", dir.filePath("folder.bin"), "folder", true},
        {"empty file", write("empty.bin", {}), "not a results file", true},
        {"not a results file", write("text.bin", {'h', 'e', 'l', 'l', 'o'}), "not a results file", true},
        {"count past the end", write("count.bin", countPastTheEnd), "damaged", true},
        {"header only", write("header.bin", std::vector<std::uint8_t>(countPastTheEnd.begin(), countPastTheEnd.begin() + 16)),
         "Create Model - failed", true},
        {"model build fails", write("unbuildable.bin", unbuildable()), "Create Model - failed", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(doc.OpenDocument(sample));
        const int elements = doc.Model().ElementCount();
        sink.messages.clear();
        bool emptied = false;
        // Disconnecting after each case keeps the lambda, which captures this iteration's local,
        // from being called later.
        auto connection = QObject::connect(&doc, &Document::modelEmptied, [&] { emptied = true; });
        EXPECT_FALSE(doc.OpenDocument(c.path));
        QObject::disconnect(connection);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].find(c.says), std::string::npos) << sink.messages[0];
        EXPECT_EQ(sink.captions[0], "TarvexV");
        EXPECT_EQ(doc.Model().ElementCount(), c.modelStays ? elements : 0);
        EXPECT_EQ(emptied, !c.modelStays);
        EXPECT_EQ(doc.FilePath(), sample) << "the path of the model loaded last stays";
        EXPECT_TRUE(doc.CanReload());
    }
}

TEST_F(DocumentLoad, FailuresAreToldInRussianToo)
{
    tv::setRussianTexts(true);
    const QString text = write("text.bin", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_FALSE(doc.OpenDocument(text));
    EXPECT_FALSE(doc.OpenDocument(dir.filePath("missing.bin")));
    tv::setRussianTexts(false);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_NE(sink.messages[0].find("Не удалось загрузить text.bin"), std::string::npos) << sink.messages[0];
    EXPECT_NE(sink.messages[0].find("не является файлом результатов"), std::string::npos) << sink.messages[0];
    EXPECT_NE(sink.messages[1].find("Файл результатов не может быть прочитан"), std::string::npos) << sink.messages[1];
}

// Reload tells why it failed each time. An empty file and a deleted file keep the model. A file
// that reads but cannot be built empties it, yet Reload stays offered and brings the model back
// once the file is repaired.
TEST_F(DocumentLoad, ReloadTellsWhyItFailedAndStaysAvailable)
{
    const QString path = write("plant.bin", tvw::samplePlantBytes());
    ASSERT_TRUE(doc.OpenDocument(path));
    const int elements = doc.Model().ElementCount();

    // Being written: empty for a moment. The model stays.
    tvtest::WriteBytes(path, {});
    EXPECT_FALSE(doc.Reload());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages.back().find("empty"), std::string::npos);
    EXPECT_EQ(doc.Model().ElementCount(), elements);

    // Deleted: told, and the model stays.
    QFile::remove(path);
    EXPECT_FALSE(doc.Reload());
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_NE(sink.messages.back().find("cannot open"), std::string::npos) << sink.messages.back();
    EXPECT_EQ(doc.Model().ElementCount(), elements);

    // Rewritten damaged: the half-built model goes, Reload is still offered.
    write("plant.bin", unbuildable());
    EXPECT_FALSE(doc.Reload());
    EXPECT_EQ(sink.messages.size(), 3u);
    EXPECT_EQ(doc.Model().ElementCount(), 0);
    EXPECT_TRUE(doc.CanReload());

    // Repaired: Reload brings the model back.
    write("plant.bin", tvw::samplePlantBytes());
    EXPECT_TRUE(doc.Reload());
    EXPECT_EQ(doc.Model().ElementCount(), elements);
}

// A load case switch reads the bytes the model was built from, not the file now on disk. The load
// cases and element count stay the same, and "changed on disk" is told once per loaded file. Only
// Reload reads the new file.
TEST_F(DocumentLoad, ALoadCaseSwitchReadsTheBytesTheModelWasBuiltFrom)
{
    const QString path = write("plant.bin", tvw::samplePlantBytes());
    ASSERT_TRUE(doc.OpenDocument(path));
    const auto loadCases = doc.Model().LoadCases();
    ASSERT_GE(loadCases.size(), 2u);
    const int elements = doc.Model().ElementCount();

    // The analysis is run again on another plant and writes the same file.
    tvw::LargePlantOptions other;
    other.elements = 200;
    other.loadCases = 3;
    write("plant.bin", tvw::largePlant(other).bytes());
    ASSERT_TRUE(doc.SwitchLoadCase(2));
    EXPECT_EQ(doc.Model().LoadCases(), loadCases) << "the results are the loaded file's";
    EXPECT_EQ(doc.Model().SelectedLoadCase(), 2);
    EXPECT_EQ(doc.Model().ElementCount(), elements);
    ASSERT_EQ(sink.messages.size(), 1u) << "the change on disk is told";
    EXPECT_NE(sink.messages[0].find("changed on disk"), std::string::npos);
    // Once per loaded file.
    ASSERT_TRUE(doc.SwitchLoadCase(1));
    EXPECT_EQ(sink.messages.size(), 1u);

    // Reload reads the new file.
    ASSERT_TRUE(doc.Reload());
    EXPECT_NE(doc.Model().ElementCount(), elements);
}

TEST_F(DocumentLoad, ANameThatIsNotUtf8IsOpenedReloadedAndWatchedByItsBytes)
{
    // A Latin-1 name: no QString encodes back to it.
    const QByteArray name = QFile::encodeName(QFileInfo(dir.path()).absoluteFilePath()) + "/lat\xe9.bin";
    // Writing through std::ofstream with the raw byte name reaches the file without going through
    // a QString.
    const auto writeAt = [&name](const std::vector<std::uint8_t>& bytes) {
        std::ofstream(name.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    writeAt(tvw::samplePlantBytes());
    // The file is opened by its byte name, and the switch and the reload that follow tell nothing,
    // so the same file is found again by those bytes.
    ASSERT_TRUE(doc.OpenLocalFile(name));
    const int elements = doc.Model().ElementCount();
    EXPECT_GT(elements, 0);
    // The file is still the one loaded: a load case switch says nothing.
    ASSERT_TRUE(doc.SwitchLoadCase(2));
    // The streamed message is only evaluated when the expectation fails, and then messages is not
    // empty, so front() is valid.
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    ASSERT_TRUE(doc.Reload());
    EXPECT_EQ(doc.Model().ElementCount(), elements);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();

    // Rewritten: the change is noticed, and Reload reads the new file.
    tvw::LargePlantOptions other;
    other.elements = 200;
    writeAt(tvw::largePlant(other).bytes());
    ASSERT_TRUE(doc.SwitchLoadCase(2));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("changed on disk"), std::string::npos);
    ASSERT_TRUE(doc.Reload());
    EXPECT_NE(doc.Model().ElementCount(), elements);
}

// A file cut to three quarters still builds a model with elements. The open succeeds and gives one
// message saying the file is incomplete, and loadWarning carries the same text.
TEST_F(DocumentLoad, ACutShortFileShowsItsModelAndSaysWhatIsMissing)
{
    auto bytes = tvw::samplePlantBytes();
    bytes.resize(bytes.size() * 3 / 4);
    const QString path = write("cut.bin", bytes);
    QString warned;
    QObject::connect(&doc, &Document::loadWarning, [&](const QString& text) { warned = text; });
    ASSERT_TRUE(doc.OpenDocument(path));
    EXPECT_GT(doc.Model().ElementCount(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("incomplete"), std::string::npos) << sink.messages[0];
    EXPECT_EQ(warned.toStdString(), sink.messages[0]);
}
