// The window with the English translation installed, as the program installs it for an English
// system or --lang en: captions, the names a screen reader speaks, the summary box readouts and
// descriptions as they change, the messages and the English info page. The numbers keep the
// separator of the regional settings, whatever the language.
#include "tests/ui/started_form.h"
#include "ui/jpeg_decoder.h"
#include "ui/language.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reads a whole resource. A failed open marks the test as failed but does not stop it, and the
// result is then empty, so a caller that compares contents must first rule out an empty array.
QByteArray Resource(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The English translators for the length of one test; the other tests of the program see the
// window in German.
class EnglishWindow : public ::testing::Test {
  protected:
    // Runs before each test body, so the translators are in place before the body builds its first
    // form.
    void SetUp() override { InstallTranslators(Language::English, &translators_); }
    // The form asks for its locale through a function. The lambda holds a copy, because the
    // parameter is gone once Started returns and the form may ask again later.
    static std::unique_ptr<TForm1> Started(QLocale locale) {
        return StartedForm([locale] { return locale; });
    }

  private:
    // New for each test, since gtest builds a fresh fixture every time. It outlives the forms,
    // which are locals of the test body.
    QObject translators_;
};

// Sets the number format only; the language comes from the translators. Being at namespace scope,
// it can be used in lambdas without a capture.
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
} // namespace

TEST_F(EnglishWindow, CaptionsAndTitle) {
    auto form = Started(British);
    EXPECT_EQ(form->windowTitle(), "Diffraction and Interference at a Grating");
    // Texts are compared exactly, with no trimming: the blank at the end of Label1's caption is
    // part of what is expected.
    const struct {
        const char* control;
        const char* text;
    } cases[] = {
        {"Button1", "Compute spectrum"},
        {"Label1", "Grating constant g "},
        {"Label2", "Slit width b"},
        {"Label4", "Number of slits"},
        {"Label3", "Wavelength"},
        {"CheckBox1", "Single-slit curve"},
        {"Button4", "Info"},
        {"Button2", "Redraw"},
        {"Button3", "Pictures --> Clipboard"},
        {"Ende", "Exit"},
        {"RadioButton1", "monochromatic"},
        {"RadioButton2", "white"},
        {"RadioButton5", "Hydrogen"},
        {"RadioButton4", "Helium"},
        {"RadioButton3", "Mercury"},
        {"RadioButton6", "Cadmium"},
        {"RadioButton7", "Lithium"},
        {"RadioButton8", "Sodium"},
        {"Button5", "Back"},
        {"Label23", "Grating diffraction tutor"},
        // Language-neutral symbols and units stay as they are.
        {"Label5", "( µ"},
        {"Label6", "m )"},
        {"Label20", "( nm )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto* w = form->findChild<QWidget*>(QString::fromLatin1(c.control));
        // Stops the test at a missing control, because the lines below dereference the pointer.
        ASSERT_NE(w, nullptr);
        // Each row must name a QLabel or a button of some kind; for any other widget the cast in
        // the else branch gives null.
        if (auto* label = qobject_cast<QLabel*>(w))
            EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        else
            EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->text(), QString::fromUtf8(c.text));
    }
    // Checked apart from the table, because a QGroupBox is not a QAbstractButton and keeps its
    // words in title().
    EXPECT_EQ(form->GroupBox1->title(), "Spectral lamps");
    // The heading keeps its centring spaces around the English word.
    EXPECT_EQ(form->Label7->text(),
              QString(22, QLatin1Char(' ')) + "Light source" + QString(17, QLatin1Char(' ')));
}

// Compares the name a screen reader gets for each control right after start-up. Names that carry a
// value therefore hold the starting settings: g = 7, b = 1, N = 2 and 633 nm. The summary label
// speaks g with one decimal (7.0), the scroll bar with two (7.00).
TEST_F(EnglishWindow, EveryControlHasAnEnglishName) {
    auto form = Started(British);
    // findChild does not look at visibility, so rows may name controls that are not on screen at
    // the start. An empty name, as for Notice, means that the control must have nothing to say
    // yet.
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Form1", "Diffraction and Interference at a Grating"},
        {"Panel1", "Intensity diagram"},
        {"PaintBox1", "Intensity curve"},
        {"Image1", "Intensity curve over the diffraction angle"},
        {"Panel4", "Summary of the settings"},
        {"Label8", "2 slits"},
        {"Label9", "Grating constant g = 7.0 µm"},
        {"Label10", "Slit width b = 1.0 µm"},
        {"Label11", "Wavelength λ = 633 nm"},
        {"Label21", "Light source monochromatic"},
        {"Label14", "Unit micrometre"},
        {"Label16", "Lambda"},
        {"Label20", "Unit nanometre"},
        {"Edit5", "Angle under the mouse pointer in degrees"},
        {"Edit6", "Relative intensity under the mouse pointer"},
        {"Panel2", "Observation screen"},
        {"PaintBox2", "Screen pattern"},
        {"ProgressBar1", "Progress of the spectrum computation"},
        {"Button1", "Compute spectrum"},
        {"Panel3", "Settings"},
        {"Label1", "Grating constant g"},
        {"ScrollBar1", "Grating constant g, 7.00 µm"},
        {"Edit1", "Grating constant in µm"},
        {"Label2", "Slit width b"},
        {"ScrollBar2", "Slit width b, 1.0 µm"},
        {"Edit2", "Slit width in µm"},
        {"Label4", "Number of slits"},
        {"ScrollBar4", "Number of slits N, 2 slits"},
        {"Edit4", "Number of slits"},
        {"Label3", "Wavelength"},
        {"Shape1", "Colour of the wavelength: red"},
        {"ScrollBar3", "Wavelength λ, 633 nm"},
        {"Edit3", "Wavelength in nm"},
        {"Panel5", "Cover: the wavelength applies to monochromatic light only"},
        {"Shape2", "Dividing line"},
        {"CheckBox1", "Single-slit curve"},
        {"Button4", "Info"},
        {"Button2", "Redraw"},
        {"Button3", "Copy the pictures to the clipboard"},
        {"Ende", "Exit"},
        {"Label7", "Light source"},
        {"RadioButton1", "Monochromatic light"},
        {"RadioButton2", "White light"},
        {"GroupBox1", "Spectral lamps"},
        {"RadioButton5", "Hydrogen spectral lamp"},
        {"RadioButton3", "Mercury spectral lamp"},
        {"RadioButton7", "Lithium spectral lamp"},
        {"RadioButton4", "Helium spectral lamp"},
        {"RadioButton6", "Cadmium spectral lamp"},
        {"RadioButton8", "Sodium spectral lamp"},
        {"Panel6", "Info page"},
        {"ScrollBox1", "Info page, scrolls with the arrow keys"},
        {"Image2", "Explanation of the intensity formula and tables of the spectral lines"},
        {"Button5", "Back"},
        {"Label23", "Grating diffraction tutor"},
        {"InfoText", "Info page as text, line by line with the arrow keys"},
        {"Notice", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        // findChild searches descendants only and would not find the form itself, so Form1 is
        // taken directly. The string_view makes the comparison one of characters; two plain char
        // pointers would be compared by address.
        QWidget* w = c.control == std::string_view("Form1")
                         ? form.get()
                         : form->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Spoken(w, QAccessible::Name), QString::fromUtf8(c.name));
    }
    // Before the first readout the summary labels say that they are empty.
    TForm1 unshown([] { return British; });
    // This form is only constructed, not started, so Label8 has no slit count to speak, unlike the
    // "2 slits" of the started form above.
    EXPECT_EQ(Spoken(unshown.Label8, QAccessible::Name), "Summary, still empty");
    EXPECT_EQ(Spoken(unshown.PaintBox1, QAccessible::Description),
              "Intensity curve I(θ): no curve drawn yet");
    EXPECT_EQ(Spoken(unshown.PaintBox2, QAccessible::Description),
              "Screen black: no interference pattern shown");
}

// The summary box and the descriptions after each step, in English words with the numbers of
// the regional settings: a German user who chose English keeps the decimal comma.
TEST_F(EnglishWindow, SummaryBoxAndDescriptionsFollowTheWindow) {
    // The translators are the same in both rounds, so only the decimal separator may differ
    // between them.
    for (const QLocale& locale : {British, German}) {
        SCOPED_TRACE(locale.name().toStdString());
        auto form = Started(locale);
        const QString point = locale.decimalPoint();
        // Replaces every point in the text, so it may only be given texts whose points are all
        // decimal points. In the German round "7.00 µm" becomes "7,00 µm"; in the British round
        // nothing changes.
        const auto number = [&](QString text) { return text.replace(QLatin1Char('.'), point); };
        // The %1 survives the replacement and is filled in for each step: settings.arg(2) gives "g
        // = 7,00 µm, b = 1,0 µm, N = 2" in the German round.
        const QString settings = number("g = 7.00 µm, b = 1.0 µm, N = %1");
        // The steps act on one form and build on each other, so their order matters. N goes from 2
        // to 3 with the Right key, stays 3 when the lamp is chosen, and drops to 1 with Home. The
        // single-slit box stays ticked from the second step on, yet the lamp steps expect no
        // mention of it, because lamps have no such curve. A step put in between changes what the
        // later ones must expect.
        const struct {
            const char* why;
            // A std::function rather than a function pointer, because the lambdas capture the
            // form.
            std::function<void()> act;
            QString slits, light, source;             // Label8, Label11, Label21
            QString slitsName, lightName, sourceName; // their accessible names
            // Descriptions of PaintBox1 and PaintBox2. The strip's text never mentions the
            // single-slit curve, which belongs to the plot alone.
            QString plot, strip;
        } steps[] = {
            {"after start-up", [] {}, "2 slits", "= 633  nm", "monochromatic", "2 slits",
             "Wavelength λ = 633 nm", "Light source monochromatic",
             "Intensity curve I(θ) for monochromatic light, λ = 633 nm, " + settings.arg(2),
             "Interference pattern on the screen for monochromatic light, λ = 633 nm, " + settings.arg(2)},
            {"the single-slit curve", [&] { form->CheckBox1->click(); }, "2 slits", "= 633  nm",
             "monochromatic", "2 slits", "Wavelength λ = 633 nm", "Light source monochromatic",
             "Intensity curve I(θ) for monochromatic light, λ = 633 nm, " + settings.arg(2) +
                 ", with single-slit curve",
             "Interference pattern on the screen for monochromatic light, λ = 633 nm, " + settings.arg(2)},
            {"white light", [&] { form->RadioButton2->click(); }, "2 slits", ": white", "390nm - 740nm",
             "2 slits", "Light: white", "Light source white, from 390 nm to 740 nm",
             "Intensity curve I(θ) for white light, " + settings.arg(2) +
                 ", drawn as the curves for 390 nm and 740 nm, with single-slit curve",
             "Interference pattern on the screen for white light, " + settings.arg(2)},
            {"N one up: the white strip waits", [&] { QTest::keyClick(form->ScrollBar4, Qt::Key_Right); },
             "3 slits", ": white", "390nm - 740nm", "3 slits", "Light: white",
             "Light source white, from 390 nm to 740 nm",
             "Intensity curve I(θ) for white light, " + settings.arg(3) +
                 ", drawn as the curves for 390 nm and 740 nm, with single-slit curve",
             "Screen black: “Compute spectrum” computes the spectrum"},
            {"a lamp", [&] { form->RadioButton8->click(); }, "3 slits", ": lines", "Sodium", "3 slits",
             "Light: line spectrum", "Light source Sodium",
             "Intensity curve I(θ) for the spectral lines of Sodium, " + settings.arg(3),
             "Interference pattern on the screen for the spectral lines of Sodium, " + settings.arg(3)},
            {"one slit", [&] { QTest::keyClick(form->ScrollBar4, Qt::Key_Home); }, "1 slit", ": lines",
             "Sodium", "1 slit", "Light: line spectrum", "Light source Sodium",
             "Intensity curve I(θ) for the spectral lines of Sodium, " + settings.arg(1),
             "Interference pattern on the screen for the spectral lines of Sodium, " + settings.arg(1)},
            {"another lamp", [&] { form->RadioButton3->click(); }, "1 slit", ": lines", "Mercury", "1 slit",
             "Light: line spectrum", "Light source Mercury",
             "Intensity curve I(θ) for the spectral lines of Mercury, " + settings.arg(1),
             "Interference pattern on the screen for the spectral lines of Mercury, " + settings.arg(1)},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.why);
            // Acts first, then checks. The checks are EXPECTs, so a wrong text in one step does
            // not keep the later steps from running.
            s.act();
            EXPECT_EQ(form->Label8->text(), s.slits);
            // No step moves g, so this text is the same throughout and shows only the separator:
            // "g = 7.0" or "g = 7,0".
            EXPECT_EQ(form->Label9->text(), number("g = 7.0"));
            EXPECT_EQ(form->Label11->text(), s.light);
            EXPECT_EQ(form->Label21->text(), s.source);
            EXPECT_EQ(Spoken(form->Label8, QAccessible::Name), s.slitsName);
            EXPECT_EQ(Spoken(form->Label9, QAccessible::Name),
                      "Grating constant " + number("g = 7.0") + " µm");
            // The visible text starts in the middle of a phrase ("= 633  nm", ": white"), so the
            // spoken name has to supply the missing words.
            EXPECT_EQ(Spoken(form->Label11, QAccessible::Name), s.lightName);
            EXPECT_EQ(Spoken(form->Label21, QAccessible::Name), s.sourceName);
            EXPECT_EQ(Spoken(form->PaintBox1, QAccessible::Description), s.plot);
            EXPECT_EQ(Spoken(form->Image1, QAccessible::Description), "") << "one node describes the plot";
            EXPECT_EQ(Spoken(form->PaintBox2, QAccessible::Description), s.strip);
            // Built from the text expected of Label8, so the scroll bar and the label must agree
            // on singular and plural: "1 slit" but "3 slits".
            EXPECT_EQ(Spoken(form->ScrollBar4, QAccessible::Name), "Number of slits N, " + s.slits);
        }
        // Outside the loop, as g stays the same in all steps; here with the two decimals of the
        // scroll bar.
        EXPECT_EQ(Spoken(form->ScrollBar1, QAccessible::Name), "Grating constant g, " + number("7.00 µm"));
    }
}

TEST_F(EnglishWindow, TheInfoPageShowsTheEnglishPicture) {
    auto form = Started(British);
    QStringList messages;
    // Collects messages in a list instead of showing them, so the end of the test can tell that
    // none came.
    form->ShowMessage = [&](const QString& text) { messages << text; };
    const QByteArray english = Resource(QStringLiteral(":/info_en.jpg"));
    ASSERT_FALSE(english.isEmpty());
    // Were the two pages equal, the checks below would also pass with the German one.
    ASSERT_NE(english, Resource(QStringLiteral(":/info.jpg"))) << "the two pages differ in their words";
    EXPECT_EQ(form->InfoPictureBytes(), english);

    QTest::mouseClick(form->Button4, Qt::LeftButton);
    ASSERT_TRUE(form->Panel6->isVisible());
    // Both sides are brought to one format, because QImage's comparison also takes images of
    // different formats as unequal.
    const QImage shown = form->Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(839, 806)) << "the same layout as the German page";
    EXPECT_EQ(shown, DecodeJpeg(english).convertToFormat(QImage::Format_RGB32));
    // A picture that could not be read would be reported here, as MessagesAreEnglish shows.
    EXPECT_TRUE(messages.isEmpty());
}

// The plot's background carries its axis caption drawn in; before the first curve the plot shows
// the bare English background.
TEST_F(EnglishWindow, ThePlotCarriesTheEnglishAxisCaption) {
    // Constructed but not started, so no curve lies over the background and the picture can be
    // compared pixel by pixel.
    TForm1 unshown([] { return British; });
    const QImage english =
        QImage(QStringLiteral(":/background_en.png")).convertToFormat(QImage::Format_RGB32);
    // A resource that fails to load gives a null image, which would make the comparisons below
    // meaningless.
    ASSERT_FALSE(english.isNull());
    // Makes sure that the two backgrounds differ, so that the last check can tell the English one
    // from the German one.
    ASSERT_NE(english, QImage(QStringLiteral(":/background.png")).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(unshown.PaintBox1->picture().convertToFormat(QImage::Format_RGB32), english);
}

TEST_F(EnglishWindow, MessagesAreEnglish) {
    auto form = Started(British);
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    // Empty bytes stand for an unreadable picture, so opening the page with Button4 must bring the
    // first message.
    form->InfoPictureBytes = [] { return QByteArray(); };
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    // Leaves the info page again, so that Button3 is pressed in the ordinary window. This step
    // must add no message of its own.
    QTest::mouseClick(form->Button5, Qt::LeftButton);
    form->SetClipboardImage = [](const QImage&) {}; // a clipboard that drops the picture
    // With text on the clipboard beforehand, no picture left there earlier can pass for the one
    // that was dropped.
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    // Exactly two, one from Button4 and one from Button3, in the order of the clicks. Checked with
    // ASSERT because the lines below index the list.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "The info picture could not be read. The info page is shown without its picture.");
    EXPECT_EQ(messages[1], "The picture could not be copied to the clipboard.");
}
