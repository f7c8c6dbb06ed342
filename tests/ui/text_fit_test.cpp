// Every caption fits its fixed place, in German (the layout's own language, the baseline) and in
// English: a button's text inside its bevel with the style's margins, a check box's or radio
// button's beside its indicator, a fixed label's inside the label, and an auto-sized label's
// before the control that follows it on its line. The summary box readouts are measured at the
// widest values they can show.
#include "tests/ui/started_form.h"
#include "ui/language.h"
#include "ui/panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
int Advance(const QWidget* w, const QString& text) {
    return w->fontMetrics().horizontalAdvance(text);
}

// The width a button's caption may take: inside the bevel, less the style's margin on each side.
int RoomInButton(QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.features = b->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    return contents.width() - 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
}

// The width beside the indicator of a check box or radio button.
int RoomBesideIndicator(QAbstractButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    const QStyle::SubElement contents =
        qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    return b->style()->subElementRect(contents, &option, b).width();
}

struct Measure {
    QString text;
    int advance = 0, room = 0;
};

// How wide the caption of w is and how much room its place leaves it. An auto-sized label may
// reach to `limit`, an x in its parent's coordinates; every other control holds its caption.
Measure CaptionOf(QWidget* w, int limit) {
    if (auto* b = qobject_cast<QPushButton*>(w))
        return {b->text(), Advance(b, b->text()), RoomInButton(b)};
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return {b->text(), Advance(b, b->text()), RoomBesideIndicator(b)};
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return {g->title(), Advance(g, g->title()), g->contentsRect().width()};
    auto* label = qobject_cast<QLabel*>(w);
    if (!label)
        return {QStringLiteral("<not a captioned control>"), 1, 0};
    const int room = limit > 0 ? limit - label->x() : label->contentsRect().width();
    return {label->text(), Advance(label, label->text()), room};
}

class TextFit : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        if (GetParam() == Language::English)
            InstallTranslators(Language::English, &translators_);
    }

  private:
    QObject translators_;
};

std::string LanguageName(const ::testing::TestParamInfo<Language>& info) {
    return info.param == Language::English ? "English" : "German";
}
} // namespace

TEST_P(TextFit, CaptionsFitTheirControls) {
    auto form = StartedForm();
    // For an auto-sized label: the control whose left edge (or a bar's right end) bounds it.
    const struct {
        const char* control;
        const char* boundedBy;
        bool rightEnd;
    } cases[] = {
        {"Button1", nullptr, false},      {"Button2", nullptr, false},      {"Button3", nullptr, false},
        {"Button4", nullptr, false},      {"Ende", nullptr, false},         {"Button5", nullptr, false},
        {"CheckBox1", nullptr, false},    {"RadioButton1", nullptr, false}, {"RadioButton2", nullptr, false},
        {"RadioButton3", nullptr, false}, {"RadioButton4", nullptr, false}, {"RadioButton5", nullptr, false},
        {"RadioButton6", nullptr, false}, {"RadioButton7", nullptr, false}, {"RadioButton8", nullptr, false},
        {"GroupBox1", nullptr, false},    {"Label7", nullptr, false},       {"Label23", nullptr, false},
        {"Label1", "Label5", false},    // "Gitterkonstante g" before "( µm )"
        {"Label2", "Label17", false},   // "Spaltbreite b" before "( µm )"
        {"Label3", "Label19", false},   // "Wellenlänge" before "λ ( nm )"
        {"Label4", "ScrollBar4", true}, // "Anzahl der Spalte" over its bar
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        int limit = 0;
        if (c.boundedBy) {
            const QWidget* bound = form->findChild<QWidget*>(QString::fromLatin1(c.boundedBy));
            ASSERT_NE(bound, nullptr);
            ASSERT_EQ(bound->parentWidget(), w->parentWidget());
            limit = c.rightEnd ? bound->x() + bound->width() : bound->x();
        }
        const Measure m = CaptionOf(w, limit);
        EXPECT_FALSE(m.text.trimmed().isEmpty());
        EXPECT_LE(m.advance, m.room) << '"' << m.text.toStdString() << '"';
    }
}

// The summary box: every source, one and a hundred slits, g and b at their widest.
TEST_P(TextFit, SummaryReadoutsFitTheBox) {
    auto form = StartedForm();
    QTest::keyClick(form->ScrollBar1, Qt::Key_End); // g = 20,0
    QTest::keyClick(form->ScrollBar2, Qt::Key_End); // b = 20,0
    const int inside = form->Panel4->width() - 1;   // within the single border
    const struct {
        QLabel* label;
        int limit; // x in the box that the text must not pass
    } readouts[] = {
        {form->Label8, inside},
        {form->Label9, form->Label14->x()},  // before the µ of its unit
        {form->Label10, form->Label12->x()}, // likewise
        {form->Label11, inside},
        {form->Label21, inside},
    };
    for (const SourceRole& role : LightSources()) {
        QRadioButton* source = form->sourceButton(role.source);
        QTest::mouseClick(source, Qt::LeftButton, {}, QPoint(8, 8));
        for (const Qt::Key slits : {Qt::Key_Home, Qt::Key_End}) {
            QTest::keyClick(form->ScrollBar4, slits);
            for (const auto& r : readouts) {
                SCOPED_TRACE(source->objectName().toStdString() + ", " + r.label->objectName().toStdString());
                EXPECT_LE(r.label->x() + Advance(r.label, r.label->text()), r.limit)
                    << '"' << r.label->text().toStdString() << '"';
            }
        }
    }
    EXPECT_EQ(form->Label9->text(), "g = 20,0");
    EXPECT_EQ(form->Label10->text(), "b = 20,0");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values(Language::German, Language::English),
                         LanguageName);
