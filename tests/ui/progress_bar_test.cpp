// The value the progress bar tells a screen reader, on a clock the test sets: the painted
// position follows every step, the reported value at most once per interval and at the ends.
#include "ui/progress_bar.h"

#include <gtest/gtest.h>

TEST(ProgressBar, ReportsOncePerIntervalAndAfreshAtEachShowing) {
    qint64 now = 0;
    ProgressBar bar(nullptr);
    bar.setRange(0, 1000);
    bar.setClock([&now] { return now; });
    const struct {
        qint64 at; // ms after the bar was shown
        int position;
        int reported;
        const char* why;
    } steps[] = {
        {0, 1, 1, "the first position at once"}, {50, 2, 1, "within the interval: held back"},
        {99, 3, 1, "still within it"},           {100, 4, 4, "the next one after the interval"},
        {120, 1000, 1000, "the end at once"},
    };
    // The second strip begins 10 ms after the first one's end was reported: it is told from its
    // start all the same.
    for (const qint64 shown : {5000, 5130}) {
        bar.show();
        for (const auto& s : steps) {
            now = shown + s.at;
            bar.setShownValue(s.position);
            EXPECT_EQ(bar.shownValue(), s.position) << "shown at " << shown << ": " << s.why;
            EXPECT_EQ(bar.value(), s.reported) << "shown at " << shown << ": " << s.why;
        }
        bar.hide();
    }
}
