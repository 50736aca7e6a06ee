// The time-history parameters dialog and the animation settings dialog.

#include "app/AnimationDialog.h"
#include "app/THSettingDialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSpinBox>

#include <gtest/gtest.h>

TEST(THSettingDialog, FramesTheWrongWayRoundKeepTheDialogOpen)
{
    std::vector<QString> messages;
    TimeHistoryChoice initial;
    initial.first = 1;
    initial.last = 3;
    initial.step = 2;
    initial.loop = true;
    // Four frame names are given, and the initial choice must come back in the two lists, the step
    // box and the loop box.
    THSettingDialog dlg({"a", "b", "c", "d"}, initial);
    // warn collects each warning as its caption and text, so an empty list means Confirm raised
    // none.
    dlg.warn = [&](QWidget*, const QString& text, const QString& caption) {
        messages.push_back(caption + ": " + text);
    };
    EXPECT_EQ(dlg.FromList()->currentRow(), 1);
    EXPECT_EQ(dlg.ToList()->currentRow(), 3);
    EXPECT_EQ(dlg.StepBox()->value(), 2);
    EXPECT_TRUE(dlg.LoopBox()->isChecked());

    struct Case {
        int from, to;
        bool accepted;
    };
    // A From frame after the To frame (3 to 1) is refused with a warning and the dialog stays
    // open. Equal frames (2 to 2) and a forward range (0 to 3) are accepted.
    const Case cases[] = {{3, 1, false}, {2, 2, true}, {0, 3, true}};
    for (const auto& c : cases) {
        messages.clear();
        // The result is reset before each case, so an earlier acceptance cannot pass for this one.
        dlg.setResult(0);
        dlg.FromList()->setCurrentRow(c.from);
        dlg.ToList()->setCurrentRow(c.to);
        dlg.Confirm(QDialog::Accepted);
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted) << c.from << " to " << c.to;
        EXPECT_EQ(messages.empty(), c.accepted) << c.from << " to " << c.to;
    }
    dlg.Confirm(THSettingDialog::SaveInFile);
    EXPECT_EQ(dlg.result(), THSettingDialog::SaveInFile);
    dlg.StepBox()->setValue(20000);
    // The step box caps at 9999, so a value of 20000 is read back as 9999.
    EXPECT_EQ(dlg.Choice().step, 9999);
}

TEST(AnimationDialog, ValuesStayInTheirRanges)
{
    tv::AnimationSettings initial;
    initial.framesCount = 40;
    initial.show3DOriginal = true;
    AnimationDialog dlg(initial);
    EXPECT_EQ(dlg.Settings().framesCount, 40);
    EXPECT_TRUE(dlg.Settings().show3DOriginal);
    EXPECT_FALSE(dlg.Settings().onlyAnimation);
    struct Case {
        int frames, delay;
        int wantFrames, wantDelay;
    };
    // Out-of-range values come back clamped. Frames go from 1 to 2 and from 300 to 250, the delay
    // goes from -5 to 0 and from 100000 to 90000, and 15 and 500 pass unchanged.
    const Case cases[] = {{1, -5, 2, 0}, {300, 100000, 250, 90000}, {15, 500, 15, 500}};
    for (const auto& c : cases) {
        dlg.FramesBox()->setValue(c.frames);
        dlg.DelayBox()->setValue(c.delay);
        EXPECT_EQ(dlg.Settings().framesCount, c.wantFrames);
        EXPECT_EQ(dlg.Settings().delay, c.wantDelay);
    }
}
