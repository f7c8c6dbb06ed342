// One short session with the real window, run under valgrind's memcheck (test window_memcheck):
// start-up with its first computation, white light with its strip, the info page with its
// decoded picture, "Zurück" with the full redraw, and "Ende", which closes the window and lets
// the event loop and the program end as they do for the user. Each step checks that it took
// effect, so a session that skipped a step cannot pass; the exit code is non-zero then.
#include "tests/ui/window_application.h"
#include "ui/panel.h"
#include "ui/strip_area.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
// Under valgrind the start-up computation takes a few seconds; this only bounds a hang.
constexpr int ActivationWaitMs = 300'000;
const QSize InfoPictureSize(839, 806);
// A strip column that white light paints: the bright central fringe.
constexpr int StripCentreColumn = 500;
constexpr int StripRow = 40;
constexpr int SessionFailed = 1;

bool Check(bool ok, const char* step) {
    std::fprintf(stderr, "%s: %s\n", ok ? "ok" : "FAIL", step);
    return ok;
}

bool RunSession(TForm1& form, QStringList& messages) {
    if (!Check(QTest::qWaitFor([&] { return form.activationDone(); }, ActivationWaitMs),
               "start-up computation at the first activation"))
        return false;

    QTest::mouseClick(form.RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    const QColor centre = form.PaintBox2->picture().pixelColor(StripCentreColumn, StripRow);
    if (!Check(form.RadioButton2->isChecked() && !form.ProgressBar1->isVisible() && centre.lightness() > 0,
               "weiß: white-light strip computed and painted"))
        return false;

    QTest::mouseClick(form.Button4, Qt::LeftButton);
    if (!Check(form.Panel6->isVisible() && form.Image2->pixmap().size() == InfoPictureSize &&
                   messages.isEmpty(),
               "Info: page shown with its decoded picture"))
        return false;

    QTest::mouseClick(form.Button5, Qt::LeftButton);
    return Check(!form.Panel6->isVisible() && form.RadioButton2->isChecked(),
                 "Zurück: page hidden, white light redrawn");
}
} // namespace

int main(int argc, char** argv) {
    if (!PrepareWindowApplication())
        return 1;
    QApplication app(argc, argv);
    UseWindowStyle();

    TForm1 form;
    // A message box would wait for a click nobody gives; the session records it instead.
    QStringList messages;
    form.ShowMessage = [&](const QString& text) { messages << text; };
    form.showMaximized();
    form.activateWindow();

    bool sessionOk = false;
    QTimer::singleShot(0, &form, [&] {
        sessionOk = RunSession(form, messages);
        // "Ende" in any case, so that a failed session still ends through the normal exit.
        QTest::mouseClick(form.Ende, Qt::LeftButton);
    });
    const int exitCode = QApplication::exec();
    const bool ended = Check(exitCode == 0 && !form.isVisible(), "Ende: window closed, event loop ended");
    return sessionOk && ended ? 0 : SessionFailed;
}
