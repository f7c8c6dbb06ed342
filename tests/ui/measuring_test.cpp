// The grating lab in the window, through the user's own events: measuring the orders into
// "Messprotokoll" with the mouse and the keyboard, the marks over the plot, the unknown lamp
// and the unknown grating from the command line's options or the menu to "Auflösen".
#include "session/fit_figure.h"
#include "session/readout_text.h"
#include "session/unknown_grating.h"
#include "session/unknown_lamp.h"
#include "tests/overlay_drawings.h"
#include "tests/plot_columns.h"
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "ui/accessible_nodes.h"
#include "ui/command_line.h"
#include "ui/drawing_painter.h"
#include "ui/figure_view.h"
#include "ui/measurement_window.h"
#include "ui/plot_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

// The right-hand column of order k ≥ 1 at the defaults, g = 7 µm and λ = 633 nm.
int OrderColumn(int k) {
    return PeakColumn(7, 633, k);
}

double GermanNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale(QLocale::German, QLocale::Germany).toDouble(text, &ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return value;
}

TEST(Measuring, ClicksOnTheOrdersOneToThreeGiveTheWavelength) {
    auto form = StartedForm();
    const QImage plain = Rgb(form->exportPicture());
    const QImage picture = Rgb(form->PaintBox1->picture());
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(OrderColumn(1), 200));
    EXPECT_TRUE(form->session().lab().measuring.rows().empty()) << "a click measures only while measuring";

    QTest::keyClick(form.get(), Qt::Key_M);
    ASSERT_TRUE(form->measuring());
    ASSERT_TRUE(form->measurementWindow()->isVisible()) << "the table opens with measuring";
    // Clicks a few pixels beside each maximum, where a hand would land.
    for (int k = 1; k <= 3; ++k) {
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(1000 - OrderColumn(k) - 3, 150));
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(OrderColumn(k) + 2, 300));
    }
    const QTableWidget* table = form->measurementWindow()->table();
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_EQ(table->columnCount(), 6);
    double bound = 0;
    for (int row = 0; row < 3; ++row) {
        const int k = table->item(row, 0)->text().toInt();
        SCOPED_TRACE(testing::Message() << "order " << k);
        EXPECT_EQ(k, row + 1);
        EXPECT_EQ(table->item(row, 1)->text(), table->item(row, 2)->text()) << "a symmetric pair";
        EXPECT_NEAR(GermanNumber(table->item(row, 5)->text()), 633, HalfColumnError(7, 633, k) + 0.05);
        bound = std::max(bound, HalfColumnError(7, 633, k));
    }
    // "Mittelwert λ = 632,4 nm ± 1,3 nm": the mean within the grid's resolution.
    const QString summary = form->measurementWindow()->summary()->text();
    const QString mean = summary.section(QLatin1Char('='), 1).section(QStringLiteral(" nm"), 0, 0).trimmed();
    EXPECT_NEAR(GermanNumber(mean), 633, bound + 0.05) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("±")));

    // The marks: on the layer over the plot, in the export while measuring is on, never in the picture.
    std::set<int> marked;
    for (const Drawing& m : LinesOf(form->plotOverlay()->drawings(), LineStyle::Crisp))
        marked.insert(ColumnOf(m));
    std::set<int> expected;
    for (int k = 1; k <= 3; ++k)
        expected.insert({OrderColumn(k), 1000 - OrderColumn(k)});
    EXPECT_EQ(marked, expected);
    const QImage measured = Rgb(form->exportPicture());
    EXPECT_EQ(Rgb(form->PaintBox1->picture()), picture);
    for (int x : expected)
        EXPECT_NE(measured.pixel(x, 200), plain.pixel(x, 200)) << "column " << x;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 1000; ++x)
            if (measured.pixel(x, y) != plain.pixel(x, y)) {
                bool near = false;
                for (int c : expected)
                    near = near || std::abs(x - c) <= 5;
                ASSERT_TRUE(near) << x << ", " << y;
            }
    QTest::keyClick(form.get(), Qt::Key_M);
    EXPECT_FALSE(form->plotOverlay()->isVisible());
    EXPECT_EQ(Rgb(form->exportPicture()), plain) << "measuring off: the export as before";
}

// The straight line sin θ against k under the table: its text and its small plot appear with the
// second row, painted from the session's drawings and described to a screen reader with its numbers.
TEST(Measuring, TheLineThroughTheOrdersShowsItsPlotAndWavelength) {
    auto form = StartedForm();
    QTest::keyClick(form.get(), Qt::Key_M);
    MeasurementWindow* window = form->measurementWindow();
    FigureView* plot = window->fitPlot();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(OrderColumn(1) + 1, 200));
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(1000 - OrderColumn(1), 200));
    ASSERT_EQ(window->table()->rowCount(), 1);
    EXPECT_FALSE(plot->isVisible()) << "one row makes no line";
    EXPECT_FALSE(window->fitSummary()->isVisible());
    for (int k = 2; k <= 3; ++k) {
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(1000 - OrderColumn(k) + 2, 150));
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(OrderColumn(k) - 2, 300));
    }
    ASSERT_EQ(window->table()->rowCount(), 3);
    ASSERT_TRUE(plot->isVisible());
    EXPECT_EQ(plot->size(), QSize(FitFigureWidth, FitFigureHeight));
    // "λ aus der Geraden = 632,8 nm ± 0,5 nm", within the grid's resolution of 633 nm.
    const QString fit = window->fitSummary()->text();
    ASSERT_TRUE(window->fitSummary()->isVisible());
    ASSERT_TRUE(fit.startsWith(QStringLiteral("λ aus der Geraden = "))) << fit.toStdString();
    const QString lambda = fit.section(QLatin1Char('='), 1).section(QStringLiteral(" nm"), 0, 0).trimmed();
    double bound = 0;
    for (int k = 1; k <= 3; ++k)
        bound = std::max(bound, HalfColumnError(7, 633, k));
    EXPECT_NEAR(GermanNumber(lambda), 633, bound + 0.05) << fit.toStdString();
    EXPECT_EQ(Spoken(plot, QAccessible::Name), QStringLiteral("Gerade sin α gegen k"));
    const QString described = Spoken(plot, QAccessible::Description);
    EXPECT_TRUE(described.contains(QStringLiteral("3 Punkte"))) << described.toStdString();
    EXPECT_TRUE(described.contains(QStringLiteral("Steigung m = 0,090"))) << described.toStdString();
    EXPECT_TRUE(described.endsWith(fit)) << described.toStdString();
    // Painted as the session draws it: each point's square in its colour, the line's red between.
    const QImage painted = plot->grab().toImage();
    const std::vector<Drawing>& drawings = plot->figure().drawings;
    int squares = 0;
    for (const Drawing& d : drawings)
        if (d.kind == DrawingKind::FilledRectangle && d.w == 5) {
            ++squares;
            EXPECT_EQ(painted.pixelColor(d.x + 2, d.y + 2), QColor(d.colour.r, d.colour.g, d.colour.b));
        }
    EXPECT_EQ(squares, 3);
    int red = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            red += painted.pixelColor(x, y).red() > 150 && painted.pixelColor(x, y).green() < 100;
    EXPECT_GT(red, 100) << "the line";
    EXPECT_EQ(painted.pixelColor(FitFigureWidth - 2, 2), QColor(Qt::white));

    // Deleting rows down to one takes the line away again.
    window->table()->setCurrentCell(0, 0);
    QTest::keyClick(window->table(), Qt::Key_Delete);
    window->table()->setCurrentCell(0, 0);
    QTest::keyClick(window->table(), Qt::Key_Delete);
    EXPECT_EQ(window->table()->rowCount(), 1);
    EXPECT_FALSE(plot->isVisible());
    EXPECT_FALSE(window->fitSummary()->isVisible());
}

TEST(Measuring, EnterOnTheFocusedPlotMeasuresAndSpeaks) {
    auto form = StartedForm();
    QTest::keyClick(form.get(), Qt::Key_M);
    form->PaintBox1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->PaintBox1, Qt::Key_PageDown); // onto the first order right
    QTest::keyClick(form->PaintBox1, Qt::Key_PageDown); // the second
    QTest::keyClick(form->PaintBox1, Qt::Key_Return);
    ASSERT_EQ(form->session().lab().measuring.rows().size(), 1u);
    const MeasurementRow& row = form->session().lab().measuring.rows().front();
    EXPECT_EQ(row.order, 2);
    EXPECT_EQ(row.columnRight, OrderColumn(2));
    const QString spoken = Spoken(form->PaintBox1, QAccessible::Name);
    EXPECT_TRUE(spoken.startsWith(QStringLiteral("2. Ordnung rechts, ") + form->Edit5->text() +
                                  QStringLiteral(" Grad, λ = ")))
        << spoken.toStdString();
    // The delete key in the table removes the selected row.
    QTableWidget* table = form->measurementWindow()->table();
    ASSERT_EQ(table->rowCount(), 1);
    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(form->session().lab().measuring.rows().empty());
}

// Every text the accessibility interface gives of the window's objects.
void CollectTexts(QAccessibleInterface* face, QStringList& texts) {
    if (!face)
        return;
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texts << face->text(t);
    for (int i = 0; i < face->childCount(); ++i)
        CollectTexts(face->child(i), texts);
}

QStringList AccessibleTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    CollectTexts(QAccessible::queryAccessibleInterface(window), texts);
    return texts;
}

std::unique_ptr<TForm1> StartedWith(const QStringList& arguments) {
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("gitterbeugung")} + arguments);
    EXPECT_TRUE(line.start);
    auto form = std::make_unique<TForm1>([] { return QLocale(QLocale::German, QLocale::Germany); });
    form->setStartSetting(line.start->setting);
    form->show();
    form->FormActivate();
    QCoreApplication::processEvents();
    return form;
}

// A measured λ is typed into the table's λ₂ field: the second curve is drawn over the plot, the
// field follows the key W, and it is closed to light that is not monochromatic.
TEST(Measuring, TheTablesFieldSetsTheSecondWavelength) {
    auto form = StartedForm();
    QTest::keyClick(form.get(), Qt::Key_M);
    QSpinBox* second = form->measurementWindow()->secondWavelength();
    ASSERT_TRUE(second->isEnabled());
    EXPECT_EQ(second->text(), "aus");
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "579");
    EXPECT_EQ(form->session().lab().comparing.secondWavelengthNm(), std::optional<int>(579));
    ASSERT_TRUE(form->session().lab().comparing.secondLine().has_value()) << "the λ₂ curve is drawn";
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_EQ(form->session().lab().comparing.secondWavelengthNm(), std::optional<int>(578));

    QTest::keyClick(form.get(), Qt::Key_W);
    EXPECT_FALSE(form->session().lab().comparing.secondWavelengthNm().has_value());
    EXPECT_EQ(second->text(), "aus") << "the field shows what the key did";
    QTest::mouseClick(form->RadioButton2, Qt::LeftButton);
    EXPECT_FALSE(second->isEnabled()) << "white light has no second wavelength";
}

TEST(UnknownLamp, SeedSevenHidesItsNameUntilRevealed) {
    const int lamp = LampOfSeed(7);
    const QString name = QCoreApplication::translate("LampName", LampName(lamp));
    auto hidden = StartedWith({QStringLiteral("--source"), QStringLiteral("unknown"),
                               QStringLiteral("--seed"), QStringLiteral("7")});
    EXPECT_EQ(hidden->selectedSource(), LampSource(lamp));
    for (const SourceRole& role : LightSources())
        EXPECT_FALSE(hidden->sourceButton(role.source)->isChecked()) << role.option;
    EXPECT_EQ(hidden->Label11->text(), QStringLiteral(": ?"));
    // The lamp's curves, as its own button draws them.
    auto known =
        StartedWith({QStringLiteral("--source"), QString::fromLatin1(RoleOf(LampSource(lamp)).option)});
    EXPECT_EQ(Rgb(hidden->PaintBox1->picture()), Rgb(known->PaintBox1->picture()));
    // Its name is in no accessible text but those that name every lamp alike (the lamps' buttons,
    // the info page), as they stand with white light.
    auto white = StartedWith({QStringLiteral("--source"), QStringLiteral("white")});
    const QStringList alike = AccessibleTexts(white.get());
    hidden->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hidden.get()));
    QTest::keyClick(hidden.get(), Qt::Key_M);
    ASSERT_TRUE(hidden->measuring());
    QTest::mouseClick(hidden->Image1, Qt::LeftButton, {}, QPoint(600, 200));
    for (QWidget* w :
         {static_cast<QWidget*>(hidden.get()), static_cast<QWidget*>(hidden->measurementWindow())}) {
        for (const QString& text : AccessibleTexts(w)) {
            if (text.contains(name)) {
                EXPECT_TRUE(alike.contains(text)) << text.toStdString();
            }
        }
    }
    EXPECT_TRUE(
        AccessibleTexts(known.get()).join(QLatin1Char('\n')).contains(QStringLiteral("Lichtquelle ") + name))
        << "a known lamp is named where the hidden one is not";

    QPushButton* reveal = hidden->measurementWindow()->revealButton();
    ASSERT_TRUE(reveal->isVisible());
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_EQ(hidden->Label21->text(), name);
    EXPECT_TRUE(hidden->sourceButton(LampSource(lamp))->isChecked());
    EXPECT_TRUE(hidden->measurementWindow()->revelation()->isVisible());
    EXPECT_TRUE(hidden->measurementWindow()->revelation()->text().contains(name));
    EXPECT_TRUE(hidden->Notice1->lastText().contains(name)) << "\"Auflösen\" announces the lamp";
    EXPECT_FALSE(reveal->isVisible());
}

// Neither unknown is told by the window before "Auflösen": not by its title, any accessible
// name, description or value (the g bar itself out of reach), nor the data file.
TEST(Giveaway, TheWindowTellsNeitherUnknownBeforeAuflösen) {
    const int lamp = LampOfSeed(7);
    const GratingEntry& grating = UnknownGratings()[static_cast<std::size_t>(GratingOfSeed(3))];
    const struct {
        QStringList arguments;
        QStringList answer;
    } cases[] = {
        {{"--source", "unknown", "--seed", "7"},
         {QCoreApplication::translate("LampName", LampName(lamp)),
          QString::fromLatin1(RoleOf(LampSource(lamp)).option)}},
        {{"--grating", "unknown", "--seed", "3"},
         {QString::fromStdString(GratingEditText(grating.position * Extended(1e-8), ",")) + " µm"}},
    };
    // What names every lamp alike (the lamps' buttons, the info page) stands with white light too.
    auto white = StartedWith({QStringLiteral("--source"), QStringLiteral("white")});
    const QStringList alike = AccessibleTexts(white.get());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        auto form = StartedWith(c.arguments);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_M);
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(700, 200));
        ASSERT_FALSE(form->session().lab().measuring.rows().empty());
        const QString csv = QString::fromUtf8(form->dataCsv());
        for (const QString& told : c.answer) {
            EXPECT_FALSE(form->windowTitle().contains(told));
            EXPECT_FALSE(csv.contains(told)) << told.toStdString();
            for (QWidget* w :
                 {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(form->measurementWindow())})
                for (const QString& text : AccessibleTexts(w))
                    if (text.contains(told) && !alike.contains(text))
                        ADD_FAILURE() << told.toStdString() << " in " << text.toStdString();
        }
        // The g bar, whose thumb would tell g, is out of a reader's reach while g is hidden.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScrollBar1)->state().invisible,
                  form->session().lab().unknownGrating.gratingHidden());
    }
}

// "Unbekanntes Gitter" from the plot's menu by the mouse: the g bar and its readout go, the
// summary reads "g = ?", the table solves for g; "Auflösen" brings them back and names the
// grating with its lines per mm.
TEST(UnknownGrating, ChosenFromTheMenuItsGStaysHiddenUntilRevealed) {
    auto form = StartedForm();
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Unbekanntes Gitter"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(300, 200),
                            form->Image1->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(form->Image1, &press);
    QCoreApplication::processEvents();
    const std::optional<UnknownGrating>& chosen = form->session().lab().unknownGrating.grating();
    ASSERT_TRUE(chosen) << "the menu entry chose it";
    const GratingEntry& grating = UnknownGratings()[static_cast<std::size_t>(chosen->entry)];
    EXPECT_TRUE(form->ScrollBar1->isHidden());
    EXPECT_TRUE(form->Edit1->isHidden());
    EXPECT_EQ(form->Label9->text(), QStringLiteral("g = ?"));

    // λ short enough for every grating of the collection, the CD's included.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ScrollBar3->setFocus();
    for (int i = 0; i < 200; ++i)
        QTest::keyClick(form->ScrollBar3, Qt::Key_Left);
    ASSERT_EQ(form->session().controls().position(Parameter::Wavelength), 433);
    QTest::keyClick(form.get(), Qt::Key_M);
    ASSERT_TRUE(form->measuring());
    const int column = PeakColumn(grating.position / 100.0, 433, 1);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(column, 200));
    const QTableWidget* table = form->measurementWindow()->table();
    ASSERT_EQ(table->rowCount(), 1);
    ASSERT_EQ(table->columnCount(), 7);
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), QStringLiteral("g = k · λ / sin θ (µm)"));
    EXPECT_NEAR(GermanNumber(table->item(0, 5)->text()), grating.position / 100.0,
                grating.position / 100.0 * 0.03);

    QPushButton* reveal = form->measurementWindow()->revealButton();
    ASSERT_TRUE(reveal->isVisible());
    QTest::mouseClick(reveal, Qt::LeftButton);
    EXPECT_FALSE(form->ScrollBar1->isHidden());
    EXPECT_FALSE(form->Edit1->isHidden());
    EXPECT_EQ(form->Edit1->text(),
              QString::fromStdString(GratingEditText(grating.position * Extended(1e-8), ",")));
    const QString told = form->measurementWindow()->revelation()->text();
    EXPECT_TRUE(told.contains(QStringLiteral("%1 Linien pro mm").arg(grating.linesPerMm)))
        << told.toStdString();
    EXPECT_TRUE(form->Notice1->lastText().startsWith(QStringLiteral("Das Gitter war: ")));
}

} // namespace
