#ifndef TESTS_PANEL_PANEL_FIXTURE_H
#define TESTS_PANEL_PANEL_FIXTURE_H

// A shown panel with one working fake camera behind it, and a log that puts
// the camera requests and the panel's own trace lines into one order:
//
//     PanelFixture f;
//     f.click("btn_3");
//     QCOMPARE(f.events(), QStringList({"set camctl 2 value=103 flags=0x0",
//                                       "trace button released ---> \"3\""}));
//
// Trace lines appear as "trace " and what follows the date-time; the hold
// ticks are left out unless asked for.

#include "fake_platform.h"
#include "trace_log.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Main_Widget;
class State_Button;

// The log lines of the camera requests and trace lines that the tests expect.
// A relative pan (10), tilt (11), zoom (13) or focus (16) request.
QString relative(int id, int value);
// A command code through the roll control.
QString roll(int code);
// A trace line after its date-time: trace("pressed event", "Tele").
QString trace(const char *what, const QString &text);

struct PanelTrace
{
    QString message; // as written, date-time included
    QString file;    // base name: "main_widget.cpp"
    int line = 0;
    QString function;
};

class PanelFixture
{
public:
    PanelFixture();
    ~PanelFixture();
    PanelFixture(const PanelFixture &) = delete;
    PanelFixture &operator=(const PanelFixture &) = delete;

    FakePlatform &fake() { return m_fake; }
    FakeCamera &camera() { return *m_camera; }
    Main_Widget &panel() { return *m_panel; }
    State_Button *button(const char *name) const;

    // Mouse actions on a button of the panel, at a point inside it.
    void click(const char *name);
    void press(const char *name);
    void release(const char *name);
    // A release outside the button after the pointer was dragged off it.
    void dragOutAndRelease(const char *name);
    void hold(const char *name, int ms);

    // Runs the event loop past the panel's wait for a repeated key press, so
    // that every key release waiting now is decided.
    void settle();

    QStringList events(bool withHolds = false);
    int holds() const;
    const QList<PanelTrace> &traces() const { return m_traces; }
    // Forgets the requests and trace lines so far.
    void clear();
    // Ends the panel and lets camera control give back the camera it holds;
    // the fake can then be asked for what was left behind.
    void end();

private:
    void takeTrace(const TraceLog::Entry &entry);
    void takeRequests();

    FakePlatform m_fake;
    FakeCamera *m_camera;
    std::unique_ptr<Main_Widget> m_panel;
    std::unique_ptr<TraceLog> m_trace;
    QList<PanelTrace> m_traces;
    QStringList m_events;
    int m_requestsSeen = 0;
};

#endif // TESTS_PANEL_PANEL_FIXTURE_H
