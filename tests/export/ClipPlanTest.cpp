// The numbers of a clip before any frame is drawn: starting values, frame
// counts, names and the export region.

#include "export/animation/ClipPlan.h"

#include <gtest/gtest.h>

namespace {

using tv::ClipFormat;
using tv::ClipSource;

// Each row gives format, source and mode, then the expected frame rate, the time, and which of the
// two the dialog locks: a time history locks the rate, a GIF locks the time, and no source locks
// both.
TEST(ClipPlan, TheDialogStartsWithTheFormatsValuesAndLocksWhatTheSourceFixes)
{
    struct Case {
        ClipFormat format;
        ClipSource source;
        int mode;
        int fps, seconds;
        bool fpsLocked, secondsLocked;
    };
    const Case cases[] = {
        {ClipFormat::Avi, ClipSource::Forms, 2, 20, 25, false, false},
        {ClipFormat::Avi, ClipSource::TimeHistory, 4, 20, 25, true, false},
        {ClipFormat::Gif, ClipSource::Forms, 1, 25, 5, false, true},
        {ClipFormat::Gif, ClipSource::Forms, 2, 25, 1, false, true},
        {ClipFormat::Gif, ClipSource::None, 1, 25, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const tv::ClipSettings s = tv::DefaultClipSettings(c.format, c.source, c.mode);
        EXPECT_EQ(s.framesPerSecond, c.fps);
        EXPECT_EQ(s.seconds, c.seconds);
        EXPECT_EQ(s.framesPerSecondReadOnly, c.fpsLocked);
        EXPECT_EQ(s.secondsReadOnly, c.secondsLocked);
    }
}

TEST(ClipPlan, FrameCountsFollowTheSource)
{
    tv::ClipSettings clip;
    clip.framesPerSecond = 20;
    clip.seconds = 5;
    // Forms and displacements: fps x time, and 2n - 1 frames are written.
    const int n = tv::ClipFrameCount(ClipSource::Forms, 2, clip, {});
    EXPECT_EQ(n, 100);
    EXPECT_EQ(tv::ClipFramesWritten(n), 199);
    EXPECT_EQ(tv::ClipFrameCount(ClipSource::None, 1, clip, {}), 100);
    EXPECT_EQ(tv::ClipFrameRate(ClipSource::Forms, 2, n, clip), 20);

    // A time history: its steps; a time longer than the steps is cut to them.
    clip.seconds = 60;
    const int steps = tv::ClipFrameCount(ClipSource::TimeHistory, 4, clip, {0, 100, 2});
    // The range {0, 100, 2} yields 50 frames, whatever the time set, so at 60 s the clip counts as
    // too short and at 10 s it does not.
    EXPECT_EQ(steps, 50);
    EXPECT_TRUE(tv::ClipTooShort(steps, clip));
    clip.seconds = 10;
    EXPECT_FALSE(tv::ClipTooShort(steps, clip));
    // For a time history the rate comes from the steps over the time: 50 frames over 10 s gives 5
    // fps, not the 20 that was set.
    EXPECT_EQ(tv::ClipFrameRate(ClipSource::TimeHistory, 4, steps, clip), 5);
    // An empty range such as {5, 5, 1} gives no frames, and then none are written rather than 2 ×
    // 0 − 1.
    EXPECT_EQ(tv::ClipFrameCount(ClipSource::TimeHistory, 4, clip, {5, 5, 1}), 0);
    EXPECT_EQ(tv::ClipFramesWritten(0), 0);
}

TEST(ClipPlan, ExtensionsAreAddedOnlyWhenMissing)
{
    const std::pair<const char*, const char*> gif[] = {
        {"movie", "movie.gif"}, {"Movie.GiF", "Movie.GiF"}, {"a.gif.bak", "a.gif.bak"}, {"gif", "gif.gif"}};
    for (const auto& [in, out] : gif)
        EXPECT_EQ(tv::GifClipName(in), out) << in;
    const std::pair<const char*, const char*> avi[] = {
        {"movie", "movie.avi"}, {"MOVIE.AVI", "MOVIE.AVI"}, {"clip.avi", "clip.avi"}, {"savi", "savi.avi"},
        // The letters in a folder's name are not the clip's extension.
        {"/home/user/avi-clips/run", "/home/user/avi-clips/run.avi"},
        {"/home/user/old.avi/run", "/home/user/old.avi/run.avi"}};
    for (const auto& [in, out] : avi)
        EXPECT_EQ(tv::AviClipName(in), out) << in;
    // ClipFileName picks the extension by format alone, and a folder named clips.gif does not
    // count as one.
    EXPECT_EQ(tv::ClipFileName("/clips.gif/run", tv::ClipFormat::Gif), "/clips.gif/run.gif");
    EXPECT_EQ(tv::ClipFileName("/clips.gif/run", tv::ClipFormat::Avi), "/clips.gif/run.avi");
}

TEST(ClipPlan, TheRegionCountsOnlyWhenActiveAndNotEmpty)
{
    tv::ExportRegion r;
    // Indents are given against a 400 by 300 view, and right and bottom are stored as edges: 400 −
    // 30 = 370 and 300 − 50 = 250; Indent turns an edge back into its indent.
    r.SetIndent(tv::ExportRegion::Left, 10, 400, 300);
    r.SetIndent(tv::ExportRegion::Right, 30, 400, 300);
    r.SetIndent(tv::ExportRegion::Top, 5, 400, 300);
    r.SetIndent(tv::ExportRegion::Bottom, 50, 400, 300);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 370);
    EXPECT_EQ(r.top, 5);
    EXPECT_EQ(r.bottom, 250);
    EXPECT_EQ(r.Indent(tv::ExportRegion::Right, 400, 300), 30);
    // Until SetActive(true) the region is ignored, however its edges are set.
    EXPECT_FALSE(r.InUse());
    r.SetActive(true);
    EXPECT_TRUE(r.InUse());
    // Left at or beyond right: the whole view.
    r.SetIndent(tv::ExportRegion::Left, 370, 400, 300);
    EXPECT_FALSE(r.InUse());
}

} // namespace
