#ifndef TESTS_SUPPORT_TRACE_LOG_H
#define TESTS_SUPPORT_TRACE_LOG_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <vector>

// Collects the debug messages written while it lives, with their context.
// An optional probe runs inside the handler, so a test can look at a window
// at the very moment a trace line is written; an optional listener hears of
// each entry as it is taken, so a test can put it among other events.
class TraceLog
{
public:
    struct Entry
    {
        QString file; // base name, e.g. "setting.cpp"
        int line = 0;
        QString function;
        QString message;
        QString probe;
    };

    TraceLog();
    ~TraceLog();
    TraceLog(const TraceLog &) = delete;
    TraceLog &operator=(const TraceLog &) = delete;

    void setProbe(std::function<QString()> probe) { probe_ = std::move(probe); }
    void setListener(std::function<void(const Entry &)> listener)
    {
        listener_ = std::move(listener);
    }
    const std::vector<Entry> &entries() const { return entries_; }
    QStringList messages() const;
    void clear() { entries_.clear(); }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    std::vector<Entry> entries_;
    std::function<QString()> probe_;
    std::function<void(const Entry &)> listener_;
    QtMessageHandler previous_;
};

#endif // TESTS_SUPPORT_TRACE_LOG_H
