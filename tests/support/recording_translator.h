#ifndef TESTS_SUPPORT_RECORDING_TRANSLATOR_H
#define TESTS_SUPPORT_RECORDING_TRANSLATOR_H

#include <QString>
#include <QStringList>
#include <QTranslator>

// Answers every lookup with the source in angle brackets and notes each one
// as "context|source|disambiguation", so a text that skipped the translator
// or used another context shows.
class RecordingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int) const override
    {
        lookups << QStringLiteral("%1|%2|%3")
                       .arg(QString::fromUtf8(context), QString::fromUtf8(source),
                            disambiguation ? QString::fromUtf8(disambiguation)
                                           : QStringLiteral("-"));
        return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
    }
    mutable QStringList lookups;
};

#endif // TESTS_SUPPORT_RECORDING_TRANSLATOR_H
