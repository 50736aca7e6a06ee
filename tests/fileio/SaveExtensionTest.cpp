// The extension rule every save dialog shares: the extension is looked for in
// the file name only, in any letter case, after its first character.

#include "fileio/SaveExtension.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveExtension, OnlyTheFileNameCanHoldTheExtension)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
        {"/home/user/run", "/home/user/run.avi"},
        {"/home/user/run.avi", "/home/user/run.avi"},
        {"/home/user/RUN.Avi", "/home/user/RUN.Avi"},
        // Folders whose names hold the letters, with or without the dot.
        {"/home/user/avi-clips/run", "/home/user/avi-clips/run.avi"},
        {"/home/user/old.avi/run", "/home/user/old.avi/run.avi"},
        {"/srv/savi/movie", "/srv/savi/movie.avi"},
        // The letters without their dot are no extension.
        {"/home/user/davinci", "/home/user/davinci.avi"},
        // Anywhere after the first character of the file name.
        {"/home/user/run.avi.bak", "/home/user/run.avi.bak"},
        {"/home/user/.avi", "/home/user/.avi.avi"},
        {"run", "run.avi"},
        {"", ".avi"},
        {"/home/user/", "/home/user/.avi"},
        // Letters outside ASCII are left alone by the letter case.
        {"/tmp/клип", "/tmp/клип.avi"},
        {"/tmp/клип.AVI", "/tmp/клип.AVI"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tv::NameWithExtension(c.chosen, {".avi", ".divx"}, ".avi"), c.written) << c.chosen;
    EXPECT_EQ(tv::NameWithExtension("/a.jpg/scan.JPEG", {".jpg", ".jpeg"}, ".jpg"), "/a.jpg/scan.JPEG");
    EXPECT_EQ(tv::NameWithExtension("/a.jpg/scan", {".jpg", ".jpeg"}, ".jpg"), "/a.jpg/scan.jpg");
}

} // namespace
