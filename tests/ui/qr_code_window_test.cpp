// The link's QR code in the window, by real input: the page's address given as the program is
// given it (the command line, the environment), the key Q opens the panel "QR-Code", and its
// pixels as the screen shows them decode, with zbarimg, to exactly what "Link kopieren" copies.
// Without an address the panel tells how to give one and shows no code.
#include "tests/ui/started_form.h"
#include "tests/zbar_decoder.h"
#include "ui/command_line.h"
#include "ui/figure_window.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The panel's pixels as the screen shows them, read by zbarimg.
std::string DecodedPanel(FigureWindow* panel) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qr.png"));
    EXPECT_TRUE(panel->grab().toImage().save(path));
    return ZbarDecoded(path.toStdString());
}

// The window started as main starts it, with these arguments.
std::unique_ptr<TForm1> StartedWith(const QStringList& arguments) {
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("gitterbeugung")} + arguments);
    EXPECT_TRUE(line.start);
    auto form = StartedForm();
    if (line.start) {
        form->setStartSetting(line.start->setting);
        form->setPageAddress(line.start->pageAddress);
    }
    return form;
}

std::string CopiedLink(TForm1& form) {
    QString copied;
    form.SetClipboardText = [&](const QString& text) { copied = text; };
    form.commandChosen(Command::CopyLink);
    return copied.toStdString();
}

TEST(QrCodeWindow, TheKeyShowsTheCopiedLinkAsACodeThatScans) {
    const struct {
        QStringList arguments;
        const char* environment;
        const char* address;
    } cases[] = {
        {{QStringLiteral("--page-address"), QStringLiteral("https://schule.example/gitter/")},
         "",
         "https://schule.example/gitter/"},
        // The option wins over the environment.
        {{QStringLiteral("--page-address"), QStringLiteral("http://10.0.0.5/gitter/index.html")},
         "https://schule.example/",
         "http://10.0.0.5/gitter/index.html"},
        {{}, "https://lernen.example/physik/gitter/?alt=1", "https://lernen.example/physik/gitter/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        qputenv("GITTERBEUGUNG_PAGE_ADDRESS", c.environment);
        auto form = StartedWith(c.arguments);
        qunsetenv("GITTERBEUGUNG_PAGE_ADDRESS");
        form->ScrollBar4->setValue(7); // a change of the setting, for the link to carry
        QTest::keyClick(form.get(), Qt::Key_Q);
        FigureWindow* panel = form->figureWindow(FigureKind::QrCode);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("QR-Code"));
        const std::string link = CopiedLink(*form);
        EXPECT_EQ(link.rfind(std::string(c.address) + "?", 0), 0u) << link;
        EXPECT_NE(link.find("slits=7"), std::string::npos) << link;
        EXPECT_EQ(DecodedPanel(panel), link);
        EXPECT_TRUE(panel->accessibleDescription().contains(QString::fromStdString(link)))
            << panel->accessibleDescription().toStdString();
        QTest::keyClick(form.get(), Qt::Key_Q);
        EXPECT_EQ(form->figureWindow(FigureKind::QrCode), nullptr);
    }
}

TEST(QrCodeWindow, WithoutAnAddressThePanelTellsHowToGiveOne) {
    auto form = StartedWith({});
    EXPECT_EQ(CopiedLink(*form).rfind('?', 0), 0u) << "the query alone, as before";
    QTest::keyClick(form.get(), Qt::Key_Q);
    FigureWindow* panel = form->figureWindow(FigureKind::QrCode);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(DecodedPanel(panel), "");
    EXPECT_TRUE(panel->accessibleDescription().contains(QStringLiteral("--page-address")))
        << panel->accessibleDescription().toStdString();
    // Its close button switches the command off.
    panel->close();
    EXPECT_EQ(form->figureWindow(FigureKind::QrCode), nullptr);
    EXPECT_FALSE(form->session().commandState(Command::QrCode).checked);
}

} // namespace
