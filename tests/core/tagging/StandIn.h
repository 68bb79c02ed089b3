#pragma once

// The stand-in video-analysis application (VideoStandIn.cpp) run as a child
// process under an X display, and the key events it logged.
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace standin {

// The four key events of Ctrl+letter, as the stand-in logs them: real events
// (not sent by XSendEvent), the letter with Ctrl held.
inline QStringList ctrlKeyLines(const QString& letter)
{
    return {QStringLiteral("KeyPress Control_L state=0x0 send_event=0"),
            QStringLiteral("KeyPress %1 state=0x4 send_event=0").arg(letter),
            QStringLiteral("KeyRelease %1 state=0x4 send_event=0").arg(letter),
            QStringLiteral("KeyRelease Control_L state=0x4 send_event=0")};
}

// One stand-in window: "class", "title" or "plain" (see VideoStandIn.cpp).
class StandIn
{
public:
    StandIn(const QString& mode, const QString& folder, const QByteArray& display)
        // A log of its own: an earlier stand-in's "ready" must not count.
        : log_(QStringLiteral("%1/%2-%3.log").arg(folder, mode).arg(++started))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(QStringLiteral(TALV_VIDEO_STANDIN), {mode, log_});
    }
    ~StandIn()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }

    // Its window once it is on the screen, 0 if it did not come.
    quint64 waitReady()
    {
        static const QRegularExpression ready(QStringLiteral("^ready 0x([0-9a-f]+)$"));
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < 5000; QTest::qWait(20)) {
            if (!t.isValid())
                t.start();
            for (const QString& line : lines()) {
                const QRegularExpressionMatch match = ready.match(line);
                if (match.hasMatch())
                    return match.captured(1).toULongLong(nullptr, 16);
            }
        }
        return 0;
    }

    // What it did, for a failure's message.
    std::string describe()
    {
        return QStringLiteral("stand-in state %1, exit %2, output \"%3\", log \"%4\"")
            .arg(process_.state())
            .arg(process_.exitCode())
            .arg(QString::fromLocal8Bit(process_.readAll()), lines().join(u'|'))
            .toStdString();
    }

    // The key events it has seen, once there are at least count (or after 5 s).
    QStringList keys(qsizetype count) const
    {
        QStringList seen;
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < 5000; QTest::qWait(20)) {
            if (!t.isValid())
                t.start();
            seen = lines().filter(QRegularExpression(QStringLiteral("^Key")));
            if (seen.size() >= count)
                break;
        }
        return seen;
    }

private:
    QStringList lines() const
    {
        QFile file(log_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static inline int started = 0;
    QString log_;
    QProcess process_;
};

} // namespace standin
