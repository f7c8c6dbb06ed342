// What a screen reader gets from the window: a German name for every control, the summary box
// readouts spoken with their units, and descriptions of the plot and the strip that follow
// what they show. The window is read through Qt's accessibility interface, as a reader would.
#include "session/accessible_text.h"
#include "tests/ui/started_form.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

// Every control, as the reader names it. Labels that show a fixed text are named by what they
// mean; edits by the quantity they show (the reader adds the value).
TEST(Accessibility, EveryControlHasAGermanName) {
    auto form = StartedForm();
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Form1", "Beugung und Interferenz am Gitter"},
        {"Panel1", "Intensitätsdiagramm"},
        {"PaintBox1", "Intensitätsverlauf"},
        {"Image1", "Intensitätsverlauf über dem Beugungswinkel"},
        {"Panel4", "Übersicht der Einstellungen"},
        {"Label8", "2 Spalte"},
        {"Label9", "Gitterkonstante g = 7,0 µm"},
        {"Label14", "Einheit Mikrometer"},
        {"Label15", "Einheit Mikrometer"},
        {"Label10", "Spaltbreite b = 1,0 µm"},
        {"Label12", "Einheit Mikrometer"},
        {"Label13", "Einheit Mikrometer"},
        {"Label16", "Lambda"},
        {"Label11", "Wellenlänge λ = 633 nm"},
        {"Label21", "Lichtquelle monochromatisch"},
        {"Edit5", "Winkel unter dem Mauszeiger in Grad"},
        {"Edit6", "Relative Intensität unter dem Mauszeiger"},
        {"Panel2", "Beobachtungsschirm"},
        {"PaintBox2", "Schirmbild"},
        {"ProgressBar1", "Fortschritt der Spektrumsberechnung"},
        {"Button1", "Spektrum berechnen"},
        {"Panel3", "Einstellungen"},
        {"Label1", "Gitterkonstante g"},
        {"Label5", "Einheit Mikrometer"},
        {"Label6", "Einheit Mikrometer"},
        {"ScrollBar1", "Gitterkonstante g, 7,00 µm"},
        {"Edit1", "Gitterkonstante in µm"},
        {"Label2", "Spaltbreite b"},
        {"Label17", "Einheit Mikrometer"},
        {"Label18", "Einheit Mikrometer"},
        {"ScrollBar2", "Spaltbreite b, 1,0 µm"},
        {"Edit2", "Spaltbreite in µm"},
        {"Label4", "Anzahl der Spalte"},
        {"ScrollBar4", "Anzahl der Spalte N, 2 Spalte"},
        {"Edit4", "Anzahl der Spalte"},
        {"Label3", "Wellenlänge"},
        {"Label19", "Lambda"},
        {"Label20", "Einheit Nanometer"},
        {"Shape1", "Farbe der Wellenlänge: rot"},
        {"ScrollBar3", "Wellenlänge λ, 633 nm"},
        {"Edit3", "Wellenlänge in nm"},
        {"Panel5", "Abdeckung: die Wellenlänge gilt nur für monochromatisches Licht"},
        {"Shape2", "Trennlinie"},
        {"Shape3", "Trennlinie"},
        {"CheckBox1", "Einzelspalt-Kurve"},
        {"Button4", "Info"},
        {"Button2", "neu zeichnen"},
        {"Button3", "Bilder in die Zwischenablage kopieren"},
        {"Ende", "Ende"},
        {"Label7", "Lichtquelle"},
        {"RadioButton1", "monochromatisches Licht"},
        {"RadioButton2", "weißes Licht"},
        {"GroupBox1", "Spektralröhren"},
        {"RadioButton5", "Spektralröhre Wasserstoff"},
        {"RadioButton3", "Spektralröhre Quecksilber"},
        {"RadioButton7", "Spektralröhre Lithium"},
        {"RadioButton4", "Spektralröhre Helium"},
        {"RadioButton6", "Spektralröhre Cadmium"},
        {"RadioButton8", "Spektralröhre Natrium"},
        {"Panel6", "Infoseite"},
        {"ScrollBox1", "Infoseite, mit den Pfeiltasten rollbar"},
        {"Image2", "Erklärung der Intensitätsformel und Tabellen der Spektrallinien"},
        {"Button5", "Zurück"},
        {"Label23", "Lehrprogramm Gitterbeugung"},
        {"InfoText", "Infoseite als Text, zeilenweise mit den Pfeiltasten"},
        {"Notice", ""}, // a notice is named by what it says, nothing before the first
        // "Messprotokoll", the measurement table's tool window; its summary and the revealed lamp
        // are named by what they say, nothing before the first measurement; the straight line's
        // plot by its title once the table is shown (TheLineThroughTheOrdersShowsItsPlotAndWavelength).
        {"Messprotokoll", "Messprotokoll"},
        {"MeasurementTable", "Messprotokoll"},
        {"MeasurementSummary", ""},
        {"LampRevelation", ""},
        {"FitSummary", ""},
        {"FitPlot", ""},
        {"RevealButton", "Auflösen"},
        {"SecondWavelength", "zweite Wellenlänge λ₂"},
    };
    QStringList listed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = c.control == std::string_view("Form1")
                         ? form.get()
                         : form->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Spoken(w, QAccessible::Name), QString::fromUtf8(c.name));
        listed << QString::fromLatin1(c.control);
    }
    // A control added to the window must be named too (Qt's own parts have no object name).
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " has no name in the table";
        }
    }
}

// The plot, the pointer overlay and the strip describe what they show after each step.
TEST(Accessibility, PlotAndStripDescriptionsFollowTheWindow) {
    TForm1 unshown([] { return QLocale(QLocale::German, QLocale::Germany); });
    EXPECT_EQ(Spoken(unshown.PaintBox1, QAccessible::Description),
              "Intensitätsverlauf I(θ): noch keine Kurve gezeichnet");
    EXPECT_EQ(Spoken(unshown.PaintBox2, QAccessible::Description),
              "Schirmbild schwarz: kein Interferenzmuster angezeigt");

    auto form = StartedForm();
    const QString awaiting = "Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet";
    const QString black = "Schirmbild schwarz: kein Interferenzmuster angezeigt";
    const struct {
        const char* why;
        std::function<void()> act;
        QString plot; // after "Intensitätsverlauf I(θ) "
        QString strip;
    } steps[] = {
        {"after start-up", [] {}, "für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2",
         "Schirmbild des Interferenzmusters für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 "
         "µm, "
         "N = 2"},
        {"the single-slit curve", [&] { form->CheckBox1->click(); },
         "für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2, mit Einzelspalt-Kurve",
         "Schirmbild des Interferenzmusters für monochromatisches Licht, λ = 633 nm, g = 7,00 µm, b = 1,0 "
         "µm, "
         "N = 2"},
        {"a change without an end of scroll clears the strip", [&] { form->ScrollBar3->setValue(500); },
         "für monochromatisches Licht, λ = 500 nm, g = 7,00 µm, b = 1,0 µm, N = 2, mit Einzelspalt-Kurve",
         black},
        {"white light", [&] { form->RadioButton2->click(); },
         "für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 2, gezeichnet als Kurven für 390 nm und 740 nm, mit "
         "Einzelspalt-Kurve",
         "Schirmbild des Interferenzmusters für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 2"},
        {"N one up: the white strip waits", [&] { QTest::keyClick(form->ScrollBar4, Qt::Key_Right); },
         "für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 3, gezeichnet als Kurven für 390 nm und 740 nm, mit "
         "Einzelspalt-Kurve",
         awaiting},
        {"Spektrum berechnen", [&] { form->Button1->click(); },
         "für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 3, gezeichnet als Kurven für 390 nm und 740 nm, mit "
         "Einzelspalt-Kurve",
         "Schirmbild des Interferenzmusters für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 3"},
        {"the covered wavelength bar: black, nothing offered",
         [&] { QTest::keyClick(form->ScrollBar3, Qt::Key_Right); },
         "für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 3, gezeichnet als Kurven für 390 nm und 740 nm, mit "
         "Einzelspalt-Kurve",
         black},
        {"a lamp", [&] { form->RadioButton8->click(); },
         "für die Spektrallinien von Natrium, g = 7,00 µm, b = 1,0 µm, N = 3",
         "Schirmbild des Interferenzmusters für die Spektrallinien von Natrium, g = 7,00 µm, b = 1,0 µm, N = "
         "3"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.why);
        s.act();
        const QString plot = QStringLiteral("Intensitätsverlauf I(θ) ") + s.plot;
        EXPECT_EQ(Spoken(form->PaintBox1, QAccessible::Description), plot);
        EXPECT_EQ(Spoken(form->Image1, QAccessible::Description), "") << "one node describes the plot";
        EXPECT_EQ(Spoken(form->PaintBox2, QAccessible::Description), s.strip);
    }
    // The scroll bars are named with the value of their position, which the keys move, and
    // offer no raw position of their own.
    QTest::keyClick(form->ScrollBar1, Qt::Key_PageDown);
    EXPECT_EQ(Spoken(form->ScrollBar1, QAccessible::Name), "Gitterkonstante g, 7,10 µm");
    EXPECT_EQ(Spoken(form->ScrollBar2, QAccessible::Name), "Spaltbreite b, 1,0 µm");
    EXPECT_EQ(Spoken(form->ScrollBar3, QAccessible::Name), "Wellenlänge λ, 501 nm");
    EXPECT_EQ(Spoken(form->ScrollBar4, QAccessible::Name), "Anzahl der Spalte N, 3 Spalte");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->ScrollBar1)->valueInterface(), nullptr);
    // The covered wavelength controls are hidden with the cover: no Tab stop, not showing.
    EXPECT_FALSE(form->ScrollBar3->isVisible());
    EXPECT_FALSE(form->Edit3->isVisible());
    // The summary box readouts follow the source too.
    EXPECT_EQ(Spoken(form->Label11, QAccessible::Name), "Licht: Linienspektrum");
    EXPECT_EQ(Spoken(form->Label21, QAccessible::Name), "Lichtquelle Natrium");
    EXPECT_EQ(Spoken(form->Label8, QAccessible::Name), "3 Spalte");
}
