#pragma once
// The window as the user first meets it: shown, activated, its start-up computation done.
#include "tests/ui/german_locale.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<TForm1> StartedForm(std::function<QLocale()> locale = [] { return German; }) {
    auto form = std::make_unique<TForm1>(std::move(locale));
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->activationDone(); }, 5000));
    QCoreApplication::processEvents();
    return form;
}

// The pointer moving over w, at a point in w's coordinates.
inline void MoveMouse(QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// What a screen reader gets from w through Qt's accessibility interface.
inline QString Spoken(QWidget* w, QAccessible::Text what) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(what) : QStringLiteral("<no interface>");
}
