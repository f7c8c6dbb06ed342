#pragma once
// The window as the user first meets it: shown, activated, its start-up computation done.
#include "tform1.h"

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<TForm1> StartedForm(std::function<QLocale()> locale = [] {
    return QLocale(QLocale::German, QLocale::Germany);
}) {
    auto form = std::make_unique<TForm1>(std::move(locale));
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->activationDone(); }, 5000));
    QCoreApplication::processEvents();
    return form;
}
