// What the user waits for, measured in the real window on an X server (run under xvfb-run):
// from the click on "Spektrum berechnen" and from the click on "weiß" to the painted strip, and
// one step of the grating constant's bar by its arrow key under the laser to the painted curve
// (the page's counterpart: bench/page_step.mjs).
// The handlers run to completion inside the click and paint the strip with an immediate
// repaint, so the time of the click's delivery is the time to the painted strip.
//
//   xvfb-run -a build/window_latency [repetitions]
#include "ui/tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class Action> double Milliseconds(Action&& action) {
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitFor([&] { return form.activationDone(); }, 10000)) {
        std::fprintf(stderr, "the window was never activated\n");
        return 1;
    }
    QTest::qWait(200);

    std::vector<double> white, button;
    for (int i = 0; i < repetitions; ++i) {
        QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
        QCoreApplication::processEvents();
        white.push_back(Milliseconds([&] { QTest::mouseClick(form.RadioButton2, Qt::LeftButton); }));
        QCoreApplication::processEvents();
        // One step of the slit count ends a scroll action and shows the button.
        QTest::keyClick(form.ScrollBar4, i % 2 ? Qt::Key_Left : Qt::Key_Right);
        QCoreApplication::processEvents();
        if (!form.Button1->isVisible()) {
            std::fprintf(stderr, "\"Spektrum berechnen\" did not appear\n");
            return 1;
        }
        button.push_back(Milliseconds([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); }));
        QCoreApplication::processEvents();
    }
    // The bar's step paints the plot with the next processing of events.
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton);
    QCoreApplication::processEvents();
    form.ScrollBar1->setFocus();
    std::vector<double> step;
    for (int i = 0; i < repetitions; ++i)
        step.push_back(Milliseconds([&] {
            QTest::keyClick(form.ScrollBar1, i % 2 ? Qt::Key_Left : Qt::Key_Right);
            QCoreApplication::processEvents();
        }));
    std::printf("bar step, key to painted curve: median %.2f ms over %d\n", Median(step), repetitions);
    std::printf("click on \"weiß\" to painted strip: median %.1f ms over %d\n", Median(white), repetitions);
    std::printf("click on \"Spektrum berechnen\" to painted strip: median %.1f ms over %d\n", Median(button),
                repetitions);
    return 0;
}
