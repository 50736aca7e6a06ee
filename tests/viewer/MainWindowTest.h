#pragma once
// A base for tests of the whole main window: a document whose messages go
// nowhere (a message box would wait for a click), the window shown with its GL
// context, English texts, and a temporary folder for the files a test writes.
// The text language is put back afterwards.

#include "tests/viewer/ViewerTestSupport.h"
#include "app/MainWindow.h"
#include "document/Document.h"
#include "text/MessageSink.h"
#include "view/MainView.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tvtest {

class QuietSink : public tv::MessageSink {
public:
    void showMessage(const std::string&, const std::string&) override {}
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.SetMessageSink(&sink);
        frame = std::make_unique<MainWindow>(&doc);
        frame->resize(640, 480);
        frame->show();
        ASSERT_TRUE(WaitFor([&] { return frame->View()->HasContext(); }));
    }
    void TearDown() override { frame.reset(); }
    // Writes `bytes` as `name` in the test's folder; returns its path.
    QString Write(const char* name, const std::vector<std::uint8_t>& bytes)
    {
        const QString path = dir.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }

    TextLanguage english{false};   // first in, last out: the window goes before it
    QTemporaryDir dir;
    Document doc;
    QuietSink sink;
    std::unique_ptr<MainWindow> frame;
};

} // namespace tvtest
