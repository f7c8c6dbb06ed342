// Helper of the real-window test: where the controls the test clicks lie in the window, and
// what the core computes for the plot and the strip at given scroll bar positions, so that
// the test can compare the screen of the running program with the core's own results.
// Runs on the offscreen platform, with the same style as the program.
//
//   window_probe layout
//       shell assignments NAME=x,y (window coordinates of click points), and DRAG_VALUE, the
//       position ScrollBar4 reaches when its thumb is dragged DRAG_PIXELS to the right from
//       position 2
//   window_probe strip <source> <g> <b> <lambda> <n> <x>...
//       "R,G,B" of each strip column x (source: mono, white, lamp1 … lamp6)
//   window_probe plot <source> <g> <b> <lambda> <n> <singleSlit 0|1> <variant full|box> <x,y>...
//       "R,G,B" of each plot pixel
//   window_probe export <file.png> <locale>
//       the start-up window's export picture, the regional settings of <locale> (e.g. de_DE)
//       given to the window directly; run it in another process locale (LC_ALL=C) to show that
//       the window's numbers depend on the regional settings only
#include "session/parameters.h"
#include "session/session_internals.h"
#include "tests/test_pictures.h"
#include "ui/scroll_bar.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <cstdio>

namespace {
constexpr int DragPixels = 60;

QPoint CentreIn(const TForm1& form, const QWidget* w, QPoint local) {
    return w->mapTo(&form, local);
}

QRect BarPart(const QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
}

void Print(const char* name, QPoint p) {
    std::printf("%s=%d,%d\n", name, p.x(), p.y());
}

int Layout() {
    TForm1 form;
    form.ScrollBar4->blockSignals(true);
    form.ScrollBar4->setValue(2);
    const auto bar = [&](const char* name, QStyle::SubControl part) {
        Print(name, CentreIn(form, form.ScrollBar4, BarPart(form.ScrollBar4, part).center()));
    };
    bar("SB4_ADD", QStyle::SC_ScrollBarAddLine);
    bar("SB4_SUB", QStyle::SC_ScrollBarSubLine);
    bar("SB4_THUMB", QStyle::SC_ScrollBarSlider);
    const auto indicator = [&](const char* name, const QWidget* w) {
        Print(name, CentreIn(form, w, {7, 8}));
    };
    indicator("RB1", form.RadioButton1);
    indicator("RB2", form.RadioButton2);
    indicator("RB5", form.RadioButton5);
    indicator("CB1", form.CheckBox1);
    Print("BTN1", CentreIn(form, form.Button1, form.Button1->rect().center()));
    Print("BTN2", CentreIn(form, form.Button2, form.Button2->rect().center()));
    Print("BTN3", CentreIn(form, form.Button3, form.Button3->rect().center()));
    Print("ENDE", CentreIn(form, form.Ende, form.Ende->rect().center()));

    // The same drag on a bar of the same size and range gives the position the window reaches.
    ScrollBar probe(nullptr, "probe", {0, 0, form.ScrollBar4->width(), form.ScrollBar4->height()},
                    ScaleOf(Parameter::SlitCount).minimum, ScaleOf(Parameter::SlitCount).maximum, 2,
                    ScaleOf(Parameter::SlitCount).largeChange);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe))
        return 1;
    const QPoint from = BarPart(&probe, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&probe, Qt::LeftButton, {}, from);
    for (int dx = 10; dx <= DragPixels; dx += 10) {
        const QPoint to = from + QPoint(dx, 0);
        QMouseEvent move(QEvent::MouseMove, to, probe.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&probe, &move);
    }
    QTest::mouseRelease(&probe, Qt::LeftButton, {}, from + QPoint(DragPixels, 0));
    std::printf("DRAG_PIXELS=%d\nDRAG_VALUE=%d\n", DragPixels, probe.value());
    return 0;
}

// A session of its own over the real background, for the scroll positions of the arguments.
struct Core {
    std::unique_ptr<Session> session;

    explicit Core(char** args)
        : session(SceneSession({atoi(args[0]), atoi(args[1]), atoi(args[2]), atoi(args[3])},
                               LightSource::Monochromatic)) {}
    static LightSource SourceOf(const QString& name) {
        if (name == "mono")
            return LightSource::Monochromatic;
        if (name == "white")
            return LightSource::White;
        return LampSource(name.mid(4).toInt());
    }
    void curves(const QString& source, bool singleSlit, CurveVariant variant) {
        session->setControls(session->controls().positions, SourceOf(source), singleSlit);
        DrawSceneCurves(*session, variant);
    }
    void strip(const QString& source) {
        session->setControls(session->controls().positions, SourceOf(source), false);
        ComputeSceneStrip(*session);
    }
};

int Export(const char* file, const char* locale) {
    TForm1 form([name = QString::fromLatin1(locale)] { return QLocale(name); });
    form.show();
    form.activateWindow();
    if (!QTest::qWaitFor([&] { return form.activationDone(); }, 5000))
        return 1;
    QCoreApplication::processEvents();
    return form.exportPicture().save(QString::fromLocal8Bit(file), "PNG") ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: window_probe layout | strip ... | plot ... | export ...\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    if (argc < 2)
        return Usage();
    const QString command = QString::fromLatin1(argv[1]);
    if (command == "layout")
        return Layout();
    if (command == "export" && argc == 4)
        return Export(argv[2], argv[3]);
    if (command == "strip" && argc >= 8) {
        Core core(argv + 3);
        core.strip(QString::fromLatin1(argv[2]));
        for (int i = 7; i < argc; ++i) {
            const TScreenColor& c = SessionInternals{*core.session}.Colors()[atoi(argv[i])];
            std::printf("%d,%d,%d%c", c.R & 0xFF, c.G & 0xFF, c.B & 0xFF, i + 1 < argc ? ' ' : '\n');
        }
        return 0;
    }
    if (command == "plot" && argc >= 10) {
        Core core(argv + 3);
        core.curves(QString::fromLatin1(argv[2]), atoi(argv[7]) != 0,
                    QString::fromLatin1(argv[8]) == "box" ? CurveVariant::CheckBox : CurveVariant::Full);
        for (int i = 9; i < argc; ++i) {
            const QStringList xy = QString::fromLatin1(argv[i]).split(',');
            const Rgb8 p = core.session->picture().pixel(xy[0].toInt(), xy[1].toInt());
            std::printf("%d,%d,%d%c", p.r, p.g, p.b, i + 1 < argc ? ' ' : '\n');
        }
        return 0;
    }
    return Usage();
}
