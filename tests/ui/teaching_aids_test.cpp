// The teaching aids of the window: the order marks over the plot, saving the picture, the
// shortcuts, and a lesson's start setting, from the window and from the command line.
#include "session/session_internals.h"
#include "tests/overlay_drawings.h"
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "ui/drawing_painter.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(OrderMarks, KeyOShowsThemOverThePictureAndTheExport) {
    auto form = StartedForm();
    const QImage plain = Rgb(form->exportPicture());
    const QImage picture = Rgb(form->PaintBox1->picture());
    QTest::keyClick(form.get(), Qt::Key_O);
    ASSERT_TRUE(form->ordersShown());
    ASSERT_TRUE(form->plotOverlay()->isVisible());
    const auto marks = [&] { return LinesOf(form->plotOverlay()->drawings(), LineStyle::Dashed); };
    const QImage marked = Rgb(form->exportPicture());
    EXPECT_EQ(Rgb(form->PaintBox1->picture()), picture) << "the marks never enter the plot picture";
    // The marks change the export in their own columns (and the labels around them) only.
    std::set<int> changed;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 1000; ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y))
                changed.insert(x);
    ASSERT_FALSE(changed.empty());
    for (const Drawing& m : marks())
        EXPECT_TRUE(changed.count(ColumnOf(m))) << "column " << ColumnOf(m);
    for (int x : changed) {
        bool nearMark = false;
        for (const Drawing& m : marks())
            nearMark = nearMark || std::abs(x - ColumnOf(m)) <= 15;
        EXPECT_TRUE(nearMark) << "column " << x;
    }
    EXPECT_EQ(marked.copy(0, 400, 1000, 120), plain.copy(0, 400, 1000, 120)) << "the strip is untouched";
    // They follow the setting, and go with the second O.
    form->ScrollBar4->setValue(5);
    EXPECT_EQ(marks().size(), SessionInternals::OrderMarks(form->session()).size());
    form->ScrollBar1->setValue(300);
    EXPECT_EQ(ColumnOf(marks().front()), SessionInternals::OrderMarks(form->session()).front().column);
    QTest::keyClick(form.get(), Qt::Key_O);
    EXPECT_FALSE(form->plotOverlay()->isVisible());
}

// The zoom's keys in the window: I steps the intensity axis, V puts the magnifier on the
// column under the pointer. Both draw on the layer over the plot (the export has them, the
// plot's picture never), and the pointer readouts give the true angle and I/I₀ beneath them.
TEST(Zoom, KeysStretchAndMagnifyThePlotAndTheReadoutsFollow) {
    auto form = StartedForm();
    form->ScrollBar4->setValue(5);
    const auto offThePlot = [&] { MoveMouse(form.get(), QPoint(2, 2)); }; // the pointer readouts go
    offThePlot();
    const QImage plain = Rgb(form->exportPicture());
    const QImage picture = Rgb(form->PaintBox1->picture());
    // Dark pixels of column x between two rows of the export.
    const auto dark = [](const QImage& image, int x, int top, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += qGray(image.pixel(x, y)) < 128;
        return n;
    };
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.get(), Qt::Key_I);
    EXPECT_TRUE(form->session().commandState(Command::Zoom10).checked);
    ASSERT_TRUE(form->plotOverlay()->isVisible());
    const QImage zoomed = Rgb(form->exportPicture());
    EXPECT_EQ(Rgb(form->PaintBox1->picture()), picture) << "the zoom never enters the plot picture";
    // The middle secondary maximum of N = 5 between the orders 0 and 1 (columns 500 and 622),
    // 4 % of I₀: at ×10 about 140 rows above the axis, on the plot itself 14.
    EXPECT_EQ(dark(plain, 561, 150, 300), 0);
    EXPECT_GT(dark(zoomed, 561, 150, 300), 0);
    EXPECT_EQ(dark(zoomed, 561, 340, 368), 0) << "the plot's own curve hidden";

    MoveMouse(form->Image1, QPoint(622, 300)); // the 1st order
    QTest::keyClick(form.get(), Qt::Key_V);
    EXPECT_TRUE(form->session().commandState(Command::Magnifier).checked);
    MoveMouse(form->Image1, QPoint(800, 9));
    EXPECT_EQ(form->Edit5->text(), QStringLiteral("5,81")) << "12,72 on the plot itself";
    EXPECT_EQ(form->Edit6->text(), QStringLiteral("0,100")) << "I₀/10 at the top under ×10";

    QTest::keyClick(form.get(), Qt::Key_V);
    QTest::keyClick(form.get(), Qt::Key_I);
    QTest::keyClick(form.get(), Qt::Key_I);
    EXPECT_FALSE(form->plotOverlay()->isVisible());
    offThePlot();
    EXPECT_EQ(Rgb(form->exportPicture()), plain);
}

struct Saving : testing::Test {
    std::unique_ptr<TForm1> form = StartedForm();
    QTemporaryDir folder;
    QStringList proposals, messages;
    QString answer;
    void SetUp() override {
        form->AskSaveFileName = [this](const QString& proposed) {
            proposals << proposed;
            return answer;
        };
        form->ShowMessage = [this](const QString& text) { messages << text; };
    }
};

TEST_F(Saving, CtrlSWritesTheExportPictureAndRemembersTheFolder) {
    answer = folder.filePath(QStringLiteral("figure"));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(proposals.size(), 1);
    const QString written = answer + QStringLiteral(".png"); // the suffix added
    ASSERT_TRUE(QFileInfo::exists(written));
    EXPECT_EQ(Rgb(QImage(written)), Rgb(form->exportPicture()));
    EXPECT_TRUE(messages.isEmpty());
    answer.clear(); // cancelled: nothing written, nothing said
    form->savePicture();
    EXPECT_EQ(QFileInfo(proposals.last()).absolutePath(), QDir(folder.path()).absolutePath());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("figure.png")});
}

TEST_F(Saving, AFailedWriteIsReportedAndLeavesNoFile) {
    answer = folder.filePath(QStringLiteral("missing/figure.png"));
    form->savePicture();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Das Bild konnte nicht als")))
        << messages.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(answer));
    // A name taken by a folder cannot be written either; the folder stays as it was.
    const QString taken = folder.filePath(QStringLiteral("taken.png"));
    ASSERT_TRUE(QDir().mkdir(taken));
    answer = taken;
    form->savePicture();
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(QFileInfo(taken).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(Saving, CtrlCCopiesLikeTheButton) {
    QImage copied;
    form->SetClipboardImage = [&](const QImage& picture) { copied = picture; };
    QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Rgb(copied), Rgb(form->exportPicture()));
}

// The start setting equals the same steps taken by hand: bars, then source, then the box.
TEST(LessonSetting, StartsAsIfTheUserHadSetItUp) {
    Setting preset;
    preset.positions[static_cast<std::size_t>(Parameter::SlitCount)] = 5;
    preset.positions[static_cast<std::size_t>(Parameter::GratingConstant)] = 1000;
    preset.source = LightSource::White;
    preset.singleSlit = true;
    auto prepared = std::make_unique<TForm1>([] { return QLocale(QLocale::German, QLocale::Germany); });
    prepared->setStartSetting(preset);
    prepared->show();
    prepared->FormActivate();
    EXPECT_TRUE(prepared->RadioButton2->isChecked());
    EXPECT_TRUE(prepared->CheckBox1->isChecked());
    EXPECT_EQ(prepared->session().strip().state, StripState::Pattern) << "white light includes the strip";

    auto byHand = StartedForm();
    byHand->ScrollBar1->setValue(1000);
    byHand->session();
    QTest::keyClick(byHand->ScrollBar1, Qt::Key_Right); // the end of a scroll: strip painted
    QTest::keyClick(byHand->ScrollBar1, Qt::Key_Left);
    byHand->ScrollBar4->setValue(5);
    QTest::keyClick(byHand->ScrollBar4, Qt::Key_Right);
    QTest::keyClick(byHand->ScrollBar4, Qt::Key_Left);
    QTest::mouseClick(byHand->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(byHand->CheckBox1, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Rgb(prepared->exportPicture()), Rgb(byHand->exportPicture()));
}

// The program itself: a figure from the command line, and refused values.
TEST(CommandLine, ExportWritesWhatTheUserWouldExport) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("w.png"));
    QProcess program;
    // On a German system, like the window it is compared with.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(GITTERBEUGUNG_PROGRAM),
                  {QStringLiteral("--source"), QStringLiteral("white"), QStringLiteral("--slits"),
                   QStringLiteral("5"), QStringLiteral("--export"), file});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    auto byHand = StartedForm();
    byHand->ScrollBar4->setValue(5);
    QTest::keyClick(byHand->ScrollBar4, Qt::Key_Right);
    QTest::keyClick(byHand->ScrollBar4, Qt::Key_Left);
    QTest::mouseClick(byHand->RadioButton2, Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(Rgb(QImage(file)), Rgb(byHand->exportPicture()));
}

TEST(CommandLine, RefusedValuesEndWithStatusTwoAndOneLine) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("x.png"));
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {
        {{QStringLiteral("--slits"), QStringLiteral("0")}, "--slits"},
        {{QStringLiteral("--grating-constant"), QStringLiteral("7.005")}, "--grating-constant"},
        {{QStringLiteral("--wavelength"), QStringLiteral("741")}, "390"},
        {{QStringLiteral("--screen-distance"), QStringLiteral("501")}, "500 cm"},
        {{QStringLiteral("--source"), QStringLiteral("neon")}, "--source"},
        {{QStringLiteral("--source"), QStringLiteral("mercury"), QStringLiteral("--seed"),
          QStringLiteral("7")},
         "--seed"}, // a seed chooses the unknown lamp only
        {{QStringLiteral("--source"), QStringLiteral("unknown"), QStringLiteral("--seed"),
          QStringLiteral("7,5")},
         "--seed"},
        {{QStringLiteral("--export"), folder.filePath(QStringLiteral("no/such/folder.png"))}, "--export"},
        // A line break or a terminal's escape in what the user gave stays out of the one line.
        {{QStringLiteral("--slits"), QStringLiteral("5\n6")}, "--slits"},
        {{QStringLiteral("--lang"), QStringLiteral("de\nen")}, "--lang"},
        {{QStringLiteral("--source"), QStringLiteral("\x1b[2Jwhite")}, "--source"},
        {{QStringLiteral("--export"), folder.filePath(QStringLiteral("no/such\nfolder.png"))}, "--export"},
    };
    for (const auto& c : cases) {
        QProcess program;
        QStringList arguments = c.arguments;
        if (!arguments.contains(QStringLiteral("--export")))
            arguments << QStringLiteral("--export") << file;
        program.start(QStringLiteral(GITTERBEUGUNG_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        const QString error = QString::fromLocal8Bit(program.readAllStandardError());
        SCOPED_TRACE(error.toStdString());
        EXPECT_EQ(program.exitCode(), 2);
        EXPECT_EQ(error.count(QLatin1Char('\n')), 1);
        EXPECT_FALSE(error.contains(QLatin1Char('\x1b')));
        EXPECT_TRUE(error.contains(QLatin1String(c.named)));
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

} // namespace
