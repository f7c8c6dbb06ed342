// The curve as sound in the window: its keys hand the session's sound to the audio output, the
// pointer's tone follows while "Kurve hören" is on, and without an output the reader hears that
// nothing sounds, and the window goes on.
#include "session/curve_sound.h"
#include "tests/ui/started_form.h"
#include "ui/accessible_nodes.h"
#include "ui/plot_area.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Every sound the window hands to the output, in order.
struct Output {
    std::vector<std::vector<float>> played;
    bool available = true;
    void attach(TForm1& form) {
        form.PlaySamples = [this](const std::vector<float>& samples) {
            played.push_back(samples);
            return available;
        };
    }
};

TEST(CurveSoundWindow, TheKeysPlayTheSessionsSound) {
    auto form = StartedForm();
    Output output;
    output.attach(*form);
    MoveMouse(form->Image1, QPoint(300, 200));
    EXPECT_TRUE(output.played.empty()) << "silent until asked";

    QTest::keyClick(form.get(), Qt::Key_A);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played.back().size(), std::size_t(SweepSampleCount));
    EXPECT_EQ(output.played.back(), form->session().sound().samples);
    EXPECT_EQ(form->Notice1->lastText().toStdString(),
              "Kurve von links nach rechts, ein Klick bei jedem der 8 Hauptmaxima");

    QTest::keyClick(form.get(), Qt::Key_H);
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_EQ(output.played.back().size(), std::size_t(ToneSampleCount)) << "the tone under the pointer";
    EXPECT_EQ(form->Notice1->lastText(), QStringLiteral("Kurve hören: ein"));
    MoveMouse(form->Image1, QPoint(500, 100));
    ASSERT_EQ(output.played.size(), 3u);
    EXPECT_EQ(output.played.back(), form->session().sound().samples);
    MoveMouse(form->Image1, QPoint(500, 300));
    EXPECT_EQ(output.played.size(), 3u) << "the same column sounds once";
    // The keyboard reading on the focused plot sounds as the pointer does.
    form->PaintBox1->setFocus();
    QTest::keyClick(form->PaintBox1, Qt::Key_PageDown);
    EXPECT_EQ(output.played.size(), 4u);

    QTest::keyClick(form.get(), Qt::Key_H);
    ASSERT_EQ(output.played.size(), 5u);
    EXPECT_TRUE(output.played.back().empty()) << "switched off, the tone stops";
    EXPECT_EQ(form->Notice1->lastText(), QStringLiteral("Kurve hören: aus"));
}

TEST(CurveSoundWindow, WithoutAnOutputTheReaderIsToldAndTheWindowGoesOn) {
    auto form = StartedForm();
    Output output;
    output.available = false;
    output.attach(*form);
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_TRUE(form->Notice1->lastText().endsWith(QStringLiteral("; Keine Tonausgabe verfügbar")))
        << form->Notice1->lastText().toStdString();

    // The real output on a machine without a sound card (the tests' offscreen platform): plays
    // or says it cannot, and returns.
    auto real = StartedForm();
    QTest::keyClick(real.get(), Qt::Key_A);
    QTest::keyClick(real.get(), Qt::Key_H);
    MoveMouse(real->Image1, QPoint(400, 200));
    QTest::keyClick(real.get(), Qt::Key_H);
    EXPECT_TRUE(real->isVisible());
}

} // namespace
