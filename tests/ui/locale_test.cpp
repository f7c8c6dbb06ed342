// The window's numbers in different regional settings, at start and after the system announces
// a change while the program runs: every readout and the screen-reader descriptions take the
// decimal separator of the current settings, and the German words stay.
#include "tests/ui/started_form.h"
#include "ui/plot_area.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {
struct LocaleCase {
    const char* why;
    QLocale locale;
    const char* edit1;    // g, two decimals
    const char* label9;   // g in the summary box, one decimal
    const char* angle;    // pointer at plot column 0
    const char* height;   // pointer at plot row 399
    const char* plotText; // the parameters in the plot's description
};

const LocaleCase Cases[] = {
    {"German: decimal comma", QLocale(QLocale::German, QLocale::Germany), "7,00", "g = 7,0", "21,20", "0,083",
     "g = 7,00 µm, b = 1,0 µm"},
    {"English: decimal point", QLocale(QLocale::English, QLocale::UnitedStates), "7.00", "g = 7.0", "21.20",
     "0.083", "g = 7.00 µm, b = 1.0 µm"},
    {"C locale of a bare system", QLocale::c(), "7.00", "g = 7.0", "21.20", "0.083",
     "g = 7.00 µm, b = 1.0 µm"},
    {"Swiss German: German words, decimal point", QLocale(QLocale::German, QLocale::Switzerland), "7.00",
     "g = 7.0", "21.20", "0.083", "g = 7.00 µm, b = 1.0 µm"},
};

void ExpectReadouts(TForm1& form, const LocaleCase& c) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(form.Edit1->text(), QString::fromUtf8(c.edit1));
    EXPECT_EQ(form.Label9->text(), QString::fromUtf8(c.label9));
    EXPECT_EQ(form.Edit3->text(), "633");
    EXPECT_EQ(form.Label8->text(), "2 Spalte");
    EXPECT_EQ(form.Label11->text(), "= 633  nm");
    MoveMouse(form.Image1, {0, 399});
    EXPECT_EQ(form.Edit5->text(), QString::fromUtf8(c.angle));
    EXPECT_EQ(form.Edit6->text(), QString::fromUtf8(c.height));
    const QString plot =
        QAccessible::queryAccessibleInterface(form.PaintBox1)->text(QAccessible::Description);
    EXPECT_TRUE(plot.contains(QString::fromUtf8(c.plotText))) << plot.toStdString();
}
} // namespace

// Each locale at start, and each change from one to another announced while running.
TEST(Locales, ReadoutsFollowTheRegionalSettings) {
    for (const LocaleCase& from : Cases) {
        for (const LocaleCase& to : Cases) {
            SCOPED_TRACE(std::string(from.why) + " -> " + to.why);
            auto current = std::make_shared<QLocale>(from.locale);
            auto form = StartedForm([current] { return *current; });
            ExpectReadouts(*form, from);
            *current = to.locale;
            QEvent change(QEvent::LocaleChange);
            QApplication::sendEvent(form.get(), &change);
            EXPECT_EQ(form->locale(), to.locale);
            ExpectReadouts(*form, to);
        }
    }
}
