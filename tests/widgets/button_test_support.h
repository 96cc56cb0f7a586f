#ifndef TESTS_WIDGETS_BUTTON_TEST_SUPPORT_H
#define TESTS_WIDGETS_BUTTON_TEST_SUPPORT_H

// Helpers shared by the State_Button and text-button tests: mouse events as
// the toolkit delivers them, the panel's keyboard hold, and a button of any of
// the three kinds.

#include "common_button.h"
#include "state_button.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSize>
#include <QString>
#include <QTest>

#include <memory>

// Through the application, so that the base's handling of moves (down state,
// released(), pressed() again) runs as it does for the real mouse.
inline void sendMouse(QWidget &w, QEvent::Type type, const QPointF &pos, Qt::MouseButton which,
                      Qt::MouseButtons held)
{
    QMouseEvent e(type, pos, QPointF(w.mapToGlobal(pos.toPoint())), which, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

// The panel's keys hold a button by calling its handlers directly with a
// left press and a left release at (1, 1).
inline void pressByKey(State_Button &b)
{
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    b.mousePressEvent(&down);
}

// Whether the release event stayed accepted.
inline bool releaseByKey(State_Button &b)
{
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    b.mouseReleaseEvent(&up);
    return up.isAccepted();
}

// The kit's three buttons: the text buttons add only a style sheet, so the
// behaviour of State_Button holds for each.
inline constexpr const char *kButtonKinds[] = {"State_Button", "Common_Button", "Common_Button_2"};

// A "kind" column with a row for each of kButtonKinds, for a test's _data().
inline void addButtonKindRows()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : kButtonKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// kind: one of kButtonKinds.
inline std::unique_ptr<State_Button> makeButton(const QString &kind, const QSize &size)
{
    std::unique_ptr<State_Button> b;
    if (kind == QLatin1String("Common_Button"))
        b = std::make_unique<Common_Button>();
    else if (kind == QLatin1String("Common_Button_2"))
        b = std::make_unique<Common_Button_2>();
    else
        b = std::make_unique<State_Button>();
    b->resize(size);
    return b;
}

#endif // TESTS_WIDGETS_BUTTON_TEST_SUPPORT_H
