/*
 * While a TraceLog lives, Qt's messages pass through its static handler. The constructor installs
 * the handler and keeps the one it replaced. Debug messages become entries of the log that gActive
 * points at, and the destructor restores the old handler.
 */
#include "trace_log.h"

#include <QFileInfo>

namespace {
// One log at a time: the static handler can reach its log only through this pointer.
TraceLog *gActive = nullptr;
}

TraceLog::TraceLog() : previous_(qInstallMessageHandler(&TraceLog::handler))
{
    gActive = this;
}

TraceLog::~TraceLog()
{
    gActive = nullptr;
    qInstallMessageHandler(previous_);
}

QStringList TraceLog::messages() const
{
    QStringList texts;
    for (const Entry &entry : entries_)
        texts << entry.message;
    return texts;
}

// Only the debug level carries the windows' trace; warnings from the
// platform plugin and the test library go on to the usual handler.
void TraceLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (gActive == nullptr || type != QtDebugMsg) {
        if (gActive != nullptr && gActive->previous_ != nullptr)
            gActive->previous_(type, context, message);
        return;
    }
    Entry entry;
    entry.file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    entry.line = context.line;
    entry.function = context.function ? QString::fromUtf8(context.function) : QString();
    entry.message = message;
    if (gActive->probe_)
        entry.probe = gActive->probe_();
    gActive->entries_.push_back(entry);
    // The listener's reference is to the stored element of entries_, and it stays valid only until
    // the next entry is added.
    if (gActive->listener_)
        gActive->listener_(gActive->entries_.back());
}
